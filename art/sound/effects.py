"""Every effect. All that has a pitch is in C major, mostly pentatonic, and so agrees with every tune."""

import dsp
from dsp import faded, mix, room
from instruments import (BELL, CELESTA, CLARINET, CLAY, GLASS, GLOCKENSPIEL, HARP, HORN, MARIMBA, METAL, STRINGS,
                         VIBRAPHONE, WOOD, applause, arpeggio, boom, bubbles, crunch, cry, decay, glide, hertz, noise,
                         phrase, pop, puff, scale, scatter, series, shards, sparkle, strike, swell, thump, whoosh)

# The more often a sound is heard, the quieter it is.
FAINT, SOFT, NORMAL, BIG = -29, -24, -21, -18


def blast(note):
    return mix(pop(note), (0.015, 0.6 * strike(MARIMBA, hertz(note) * 2, 0.3)),
               0.3 * thump("C3", 0.08), 0.22 * crunch(2400, 5, 0.09))


def knock(note):
    return mix(strike(WOOD, note, 0.13), 0.4 * thump("C3", 0.09), 0.4 * puff(1500, 0.04))


def coin(first, second):
    return mix(0.7 * strike(GLASS, first, 0.12), (0.055, strike(BELL, second, 0.35)))


def gather(notes):
    """Pieces rushing together into a bonus."""
    return mix(0.6 * whoosh([500, 2600], 0.22, 0.7), (0.04, arpeggio(MARIMBA, notes, 0.05, 0.35)))


def zap(note):
    return mix(decay(glide(["C7", note, note, note], 0.2, wobble=0.06, wobble_rate=70)), 0.25 * crunch(3500, 5, 0.1))


def whirl(first, last, step):
    notes = scale(first, last)
    return mix(arpeggio(BELL, notes, step, 0.4), 0.7 * whoosh([600, 1500, 900, 2400], step * len(notes) + 0.2, 0.6))


def launch(pitches, seconds):
    return mix(0.5 * thump("G2", 0.14), whoosh([600, 2400, 1800, 900], seconds, 0.15),
               0.16 * swell(glide(pitches, seconds, wobble=0.015), 0.25))


def quack(pitch, seconds):
    return faded(cry([pitch, pitch * 1.1, pitch * 0.8], [[700, 1150, 900], [1900, 1700], [2700]], seconds,
                     wobble=0.05, wobble_rate=65), 0.015, 0.05)


def interface():
    yield "ButtonClick", SOFT, mix(pop("G5", 0.08), 0.5 * strike(WOOD, "C5", 0.05))
    yield "BottomBoosterButtonClick", SOFT, mix(pop("E5"), (0.06, pop("A5")), (0.06, 0.3 * strike(BELL, "A6", 0.3)))
    yield "SlideSwoosh", SOFT, whoosh([450, 1500, 2000], 0.28)
    yield "SlidePopup", SOFT, mix(whoosh([500, 1700], 0.2, 0.6), (0.13, 0.5 * pop("C5")))
    yield "ChatBoxAppear", SOFT, series([0.7 * pop("C5"), pop("G5")], 0.06)
    yield "TextTyping", SOFT, mix(strike(WOOD, "A5", 0.05), 0.4 * puff(2500, 0.025))
    yield "WheelTick", FAINT, mix(strike(WOOD, "E6", 0.04), 0.5 * strike(WOOD, "G4", 0.05))
    yield "PositiveNotify", NORMAL, room(arpeggio(BELL, ["E5", "G5", "C6", "E6"], 0.06, 0.6))
    yield "Notification1", NORMAL, room(arpeggio(BELL, ["A5", "E5", "A5"], 0.14, 0.6))
    yield "ObjectiveCountIncrement", SOFT, mix(strike(MARIMBA, "C6", 0.18), 0.4 * pop("C5", 0.07))
    yield "HudValueUpdate", SOFT, coin("G6", "C7")
    yield "HudValueUpdate_SingleDigit", SOFT, coin("E6", "A6")


def rewards():
    yield "RewardAppearSound", NORMAL, room(mix(pop("C5"), phrase(CELESTA, "c/e/g/c'3"), (0.15, 0.25 * sparkle(0.4))))
    yield "RewardFlySound", SOFT, room(mix(whoosh([700, 3000], 0.45, 0.6),
                                           0.35 * arpeggio(BELL, scale("G5", "A6"), 0.05, 0.2)))
    yield "OnSuccessfulPurchase", NORMAL, room(mix(0.6 * shards(GLASS, scale("E6", "E7"), 9, 0.3, 0.15),
                                                   (0.12, phrase(CELESTA, "g[c'e']4"))))
    yield "Clapping", NORMAL, room(applause(2.2), 0.7, 0.5)
    yield "BoosterUnlocked", BIG, room(mix(phrase(HARP, "C/E/G/c/e/g/[ec']6"), (0.3, 0.5 * phrase(HORN, "[EGc]6")),
                                           (0.3, 0.3 * sparkle(0.8))), 1.0, 0.3)
    yield "ObjectiveCompletedBanner", BIG, room(mix(
        phrase(HORN, "[EG][EG][EG][FA]2[GB]2[EGc]7"), 0.5 * phrase(GLOCKENSPIEL, "Gcef2g2c'7"),
        (0.7, 0.5 * thump("C2", 0.5)), (0.7, 0.25 * sparkle(0.9))), 1.2, 0.3)
    yield "AreaCompleted", BIG, room(mix(
        phrase(HORN, "G,CE[EG]3[FA]3[GB]3[EGc]10"), 0.6 * phrase(STRINGS, "z3[C,G,e]3[F,Cf]3[G,Dg]3[C,Cec']10"),
        0.6 * phrase(HARP, "z8 G/A/B/d/g/a/b/d'/[gc'e']8"), (1.2, 0.5 * thump("C2", 0.6)),
        (1.2, 0.25 * sparkle(1.2))), 1.4, 0.3)
    yield "NewLocationUnlocked", BIG, room(mix(
        0.6 * knock("G4"), (0.1, phrase(CELESTA, "cfad2gb[ec']6")),
        (0.1, 0.5 * phrase(STRINGS, "[FAc]3[GBd]4[Gce]6"))), 1.2, 0.3)
    yield "OutOfMove", NORMAL, room(mix(phrase(VIBRAPHONE, "e2d2c2[EA]6"),
                                        0.5 * phrase(CLARINET, "G2F2E2C5")), 0.8)


def home():
    yield "DecorSelectedAppear", NORMAL, room(mix(0.8 * thump("G2", 0.14), pop("G4"),
                                                  (0.05, 0.5 * arpeggio(BELL, ["C6", "E6", "G6"], 0.045, 0.4))))
    yield "BroomClean", SOFT, room(series([whoosh(stroke, 0.3, 0.35) for stroke in
                                           ([1500, 3000], [2600, 1300], [1600, 3200], [2700, 1200])], 0.25), 0.3)
    yield "OnPreviewShow", NORMAL, room(mix(
        phrase(HARP, "C/D/E/G/A/c/d/e/g/a/c'/d'/e'8"), 0.4 * phrase(STRINGS, "[CGde]14"),
        (0.6, 0.25 * sparkle(1.0))), 1.4, 0.35)


def pieces():
    for number, note in enumerate(scale("C5", "C6"), 1):
        yield f"ItemBreakVariations_{number}", NORMAL, room(blast(note), 0.25, 0.12)
    yield "ItemAutoBreak", SOFT, blast("A4")
    yield "ItemFallingDown", FAINT, mix(thump("G3", 0.07), 0.3 * strike(WOOD, "G4", 0.05))
    yield "ItemNoMove", SOFT, arpeggio(MARIMBA, ["E4", "C4"], 0.085, 0.16)
    yield "noMatch", NORMAL, room(arpeggio(MARIMBA, ["A4", "G4", "E4", "D4", "G4"], 0.1, 0.35))
    yield "Collect", SOFT, room(mix(pop("G5"), 0.5 * puff(1600, 0.08), (0.05, 0.6 * strike(BELL, "C6", 0.35))), 0.3)
    yield "ToyCollection", NORMAL, room(mix(decay(glide(["C5", "C6", "G5"], 0.25, wobble=0.04)),
                                            (0.1, 0.6 * arpeggio(BELL, ["E6", "G6"], 0.07, 0.4))))


def bonuses():
    yield "BonusAppear", SOFT, room(mix(pop("C5"), (0.03, 0.6 * arpeggio(BELL, ["G5", "C6", "G6"], 0.04, 0.35))))
    yield "BoosterCombineCommon", NORMAL, room(gather(["C5", "E5", "G5"]))
    yield "RocketBoosterCombine", NORMAL, room(mix(gather(["E5", "G5", "C6"]), 0.3 * swell(glide(["G5", "G6"], 0.25))))
    yield "BombBoosterCombine", NORMAL, room(mix(gather(["C4", "G4", "C5", "E5"]), (0.19, thump("C3", 0.25))))
    yield "PinBoosterCombine", NORMAL, room(mix(gather(scale("G5", "G6")), (0.25, 0.4 * sparkle(0.4))))
    yield "BoosterAllCombine", NORMAL, room(mix(whirl("C5", "C7", 0.04), 0.6 * swell(glide(["C3", "C5"], 0.55), 0.8)))
    yield "Moves_Booster_Conver", SOFT, mix(0.5 * whoosh([1200, 3200], 0.18), arpeggio(BELL, ["G5", "D6"], 0.04, 0.25))
    yield "RocketMissile", NORMAL, room(launch(["G5", "G6", "E6"], 0.6), 0.4)
    yield "TorpedoBooster", NORMAL, room(mix(launch(["C4", "G4", "C5", "A4"], 1.2),
                                             0.3 * bubbles(scale("C4", "C5"), 14, 0.9)))
    yield "BombExplosion", BIG, room(boom(0.7), 0.7, 0.3)
    yield "WaveBombFlash", BIG, room(mix(boom(1.1), 0.5 * whoosh([2600, 900, 300], 0.9, 0.1)), 1.0, 0.35)
    yield "HammerHitBooster", BIG, room(mix(thump("G2", 0.3), knock("C4"), (0.02, 0.4 * crunch(1600, 8, 0.2))))
    yield "SuffleBoosterSound", NORMAL, room(mix(
        whoosh([500, 1800, 700, 2200, 900], 0.8),
        0.5 * arpeggio(MARIMBA, "C5 G5 D5 A5 E5 C6 G5 E6".split(), 0.08, 0.25)))
    for number, (first, last) in enumerate([("C5", "C6"), ("E5", "E6"), ("G5", "G6")], 1):
        yield f"pinWheelSound_{number}", SOFT, room(whirl(first, last, 0.05))
    yield "PinElectricLaser", SOFT, zap("G5")
    yield "PinElectricShockRemain", SOFT, room(mix(
        *(0.3 * swell(glide([note], 0.9, wobble=0.03, wobble_rate=rate), 0.2)
          for note, rate in (("C4", 31), ("G4", 23), ("E5", 17))), 0.35 * crunch(3200, 26, 0.8), 0.25 * sparkle(0.7)))
    yield "PinWheelJumboBonus", BIG, room(mix(
        whirl("C4", "C7", 0.075), swell(glide(["C3", "C5"], 1.4, wobble=0.03, wobble_rate=11), 0.8),
        (1.15, 0.7 * sparkle(0.8))), 1.0, 0.3)


def obstacles():
    yield "HitVariations_1", SOFT, mix(thump("E3", 0.12), 0.6 * puff(900, 0.1))
    yield "HitVariations_2", SOFT, mix(knock("G4"), 0.3 * crunch(1500, 4, 0.08))
    yield "HitVariations_3", SOFT, mix(strike(CLAY, "E6", 0.09), 0.8 * crunch(3200, 6, 0.1), 0.4 * thump("G3", 0.06))
    yield "WaterBubbleLayerDestory", NORMAL, room(mix(
        pop("A5", 0.1), (0.03, 0.5 * bubbles(scale("E5", "E6"), 4, 0.14))), 0.25)
    yield "TableLampLit", NORMAL, room(mix(arpeggio(WOOD, ["E6", "C6"], 0.04, 0.03),
                                           (0.06, 0.6 * strike(BELL, "A5", 0.55))))
    yield "RingBoxHit", SOFT, room(mix(knock("C5"), (0.05, 0.4 * arpeggio(BELL, ["E6", "A6"], 0.05, 0.3))), 0.3)
    yield "CanHit", SOFT, mix(strike(METAL, "A4", 0.2), 0.5 * puff(2000, 0.04), (0.1, 0.4 * strike(METAL, "C5", 0.14)))
    yield "GlassHit", SOFT, room(mix(strike(GLASS, "E6", 0.3),
                                     0.4 * shards(GLASS, scale("A6", "G7"), 5, 0.16, 0.1)), 0.3)
    yield "PotCollect", SOFT, room(mix(strike(CLAY, "G5", 0.18), (0.05, 0.8 * pop("C6"))), 0.3)
    yield "PanelDestory", NORMAL, room(mix(knock("C4"),
                                           (0.04, 0.7 * shards(WOOD, scale("E4", "E5"), 7, 0.3, 0.1))), 0.3)
    yield "HandWashHit", SOFT, mix(0.6 * whoosh([900, 2800], 0.16), (0.07, bubbles(scale("G4", "A5"), 7, 0.3)))
    yield "CageHit", SOFT, room(arpeggio(METAL, ["D5", "E5", "D5"], 0.045, 0.25), 0.3)
    yield "Quack", SOFT, room(series([quack(300, 0.15), 0.8 * quack(270, 0.17)], 0.19), 0.25, 0.12)
    yield "Meow", SOFT, room(faded(cry([520, 740, 780, 690, 500],
                                       [[500, 1100, 1300, 900, 600], [2600, 2200, 1700, 1100]],
                                       0.55, wobble=0.012, wobble_rate=9), 0.08, 0.2), 0.25, 0.12)
    yield "Chirp", FAINT, room(series([swell(glide(call, 0.075, wobble=0.04, wobble_rate=60), 0.3) for call in
                                       (["C7", "G7", "E7"], ["C7", "G7", "E7"], ["G7", "D7", "A7"])], 0.105), 0.3)
    yield "Flutter", SOFT, swell(series([whoosh([600 + 70 * beat, 1300], 0.06, 0.25) for beat in range(9)], 0.06), 0.2)
    yield "Jet", SOFT, mix(swell(noise([900, 2400, 2000, 1300], 0.7, 0.9), 0.15),
                           0.2 * swell(glide(["G4", "G5", "E5"], 0.7), 0.3))
    yield "Pump", SOFT, mix(whoosh([700, 2400], 0.22, 0.7), 0.25 * swell(glide(["G4", "D5"], 0.22), 0.7),
                            (0.2, 0.6 * thump("G3", 0.1)))
    yield "Vault", NORMAL, room(mix(0.4 * arpeggio(METAL, ["C6", "D6", "E6"], 0.05, 0.05),
                                    (0.17, strike(METAL, "G3", 0.5)), (0.17, 0.7 * thump("G2", 0.2))), 0.4)


def materials():
    breaks = {
        "Cube": blast("G4"),
        "Balloon": mix(puff(1500, 0.09), 0.8 * thump("G3", 0.08), 0.5 * pop("C6", 0.06)),
        "Wood": mix(knock("E4"), 0.6 * crunch(1400, 7, 0.12),
                    (0.06, 0.5 * shards(WOOD, scale("G4", "A5"), 5, 0.2, 0.08))),
        "Stone": mix(thump("A2", 0.2), crunch(800, 16, 0.3), 0.3 * shards(CLAY, scale("C5", "C6"), 6, 0.3, 0.04)),
        "Glass": mix(0.6 * puff(3500, 0.09), shards(GLASS, scale("E6", "G7"), 12, 0.3, 0.2)),
        "Ice": mix(crunch(3000, 12, 0.16), 0.4 * thump("G3", 0.07),
                   0.5 * shards(CLAY, scale("A6", "A7"), 8, 0.28, 0.08)),
        "Metal": mix(strike(METAL, "E4", 0.45), 0.5 * puff(1800, 0.05), (0.1, 0.3 * strike(METAL, "A4", 0.25))),
        "Paper": mix(crunch(2200, 20, 0.2), 0.5 * whoosh([1200, 3200], 0.2, 0.3), 0.3 * thump("E3", 0.07)),
        "Leaves": mix(0.7 * crunch(3400, 26, 0.34), whoosh([2600, 1700], 0.38, 0.2)),
        "Jelly": mix(decay(glide(["G3", "G4", "E4", "G4"], 0.45, wobble=0.16, wobble_rate=17)), 0.4 * puff(1000, 0.08)),
        "Honey": mix(swell(glide(["E4", "G3", "C4"], 0.18, wobble=0.06), 0.2), 0.4 * whoosh([1400, 400], 0.2, 0.2),
                     (0.15, 0.8 * pop("G4"))),
        "Water": mix(whoosh([1100, 2800, 1800], 0.35, 0.1), 0.8 * bubbles(scale("G4", "C6"), 11, 0.35)),
        "Bubble": scatter(lambda note: pop(note, 0.07), scale("G5", "E6"), 3, 0.12),
        "Pottery": mix(strike(CLAY, "D5", 0.14), 0.5 * puff(1700, 0.08),
                       (0.04, 0.7 * shards(CLAY, scale("G5", "A6"), 8, 0.26, 0.08))),
    }
    for material, sound in breaks.items():
        yield f"Break{material}", SOFT, room(sound, 0.25, 0.12)


def clips():
    for family in (interface, rewards, home, pieces, bonuses, obstacles, materials):
        for name, loudness, sound in family():
            yield f"Effects/{name}", dsp.one_shot(dsp.processed(sound, "highpass 40 lowpass 9000"), loudness)
