"""What turns a garage into a den: its door, fans, posters, records and makeshift furniture."""

import random

from .. import CREAM, GOLD, HUES, INK, WHITE, around, at, ball, blur, circle, clipped, dim, edge, line, lit, mirrored
from .. import oval, pad, path, poly, ramp, rect, row, shadowed, shine, soft, solid, star_path, stroke
from ..room import Model, box, cutout, cylinder, decal, floor_shadow, laid, lathe, wall_shadow
from ..room.shabby import GRIME
from ..shapes import HEART
from .band import BOLT, CHROME, guitar, woofer
from .clocks import dial
from .cocktail_bar import drinks
from .finishes import GLASS, IRON, OAK, STEEL
from .seating import legs
from .stagecraft import neon
from .wall_art import painting

DOOR_WIDTH, DOOR_HEIGHT = 380, 350
TABLE_HEIGHT = 58


def _doorway(frame, *leaf):
    """Stands on the origin. The leaf is drawn from its top left corner."""
    surround = pad(-DOOR_WIDTH / 2 - 14, -DOOR_HEIGHT - 14, DOOR_WIDTH + 28, DOOR_HEIGHT + 14, 3, frame)
    return [surround, at(-DOOR_WIDTH / 2, -DOOR_HEIGHT, leaf)]


def _slats(colour, pitch):
    return [pad(0, y, DOOR_WIDTH, pitch, 2, colour) for y in range(0, DOOR_HEIGHT, pitch)]


def _lights(count, radius):
    return at(DOOR_WIDTH / 2, 18, row(DOOR_WIDTH / count, *[pad(-34, 0, 68, 36, radius, GLASS)] * count))


def rusty_garage_door():
    chance = random.Random(1)
    spots = ((chance.randrange(40, 340), chance.randrange(60, 320)) for _ in range(9))
    rust = [oval(x, y, 34, 20, "#a8603c", opacity=0.5, filter=blur(6)) for x, y in spots]
    return _doorway("#8f8078", _slats("#98a09a", 35), rust, line("M60 240l70 -24l50 30l90 -18", GRIME, 2))


def roller_door(colour):
    drum = pad(-12, -12, DOOR_WIDTH + 24, 46, 12, IRON)
    return _doorway(IRON, _slats(colour, 25), drum, pad(160, 318, 60, 9, 4, IRON))


def sectional_door(colour):
    sunk = rect(-38, 12, 76, 46, 2, dim(colour, 0.08), **stroke(dim(colour, 0.2), 1.5))
    panels = [at(DOOR_WIDTH / 2, y, row(95, *[sunk] * 4)) for y in range(70, DOOR_HEIGHT, 70)]
    return _doorway(CREAM, _slats(colour, 70), panels, _lights(4, radius=3))


def carriage_door(wood):
    boards = [pad(x, 0, 38, DOOR_HEIGHT, 1, wood) for x in range(0, DOOR_WIDTH, 38)]
    ironwork = [line("M186 80H110M186 320H110M14 170v44", IRON, 8), line("M0 0V350", dim(wood, 0.5), 4)]
    return _doorway(dim(wood, 0.3), boards, at(DOOR_WIDTH / 2, 0, mirrored(ironwork)), _lights(4, radius=18))


def old_tyres():
    def tyre(x, y):
        tread = lathe([(40, y), (48, y + 6), (48, y + 22), (40, y + 28)], "#5c5464", x)
        return laid(circle(x, 0, 25, INK), y=y + 28, body=tread)

    return Model(floor_shadow(100, 96, 48), tyre(0, 0), tyre(7, 28), tyre(-4, 56))


def _sprayed(backdrop, *parts):
    """Over a cloud of paint that has run."""
    puffs = ((-90, 10, 62), (-30, -34, 66), (46, -20, 70), (100, 22, 54), (0, 36, 64))
    runs = line("M-104 50v56M-56 70v36M-10 80v52M48 70v34M108 50v52", backdrop, 7)
    return [[circle(*puff, backdrop) for puff in puffs], runs, parts]


def _tag(outline, colour):
    return path(outline, soft(colour), **stroke(WHITE, 2))


def bolt_graffiti(backdrop):
    stars = [at(x, y, _tag(star_path(18, 8), HUES[hue]), scale=1.7) for x, y, hue in ((-92, 4, 3), (92, 8, 0))]
    return _sprayed(backdrop, stars, at(0, 0, _tag(BOLT, GOLD), scale=(5, 3.6)))


def winged_heart_graffiti(backdrop):
    wing = _tag("M20 0C50 -60 110 -40 150 -70Q150 -30 122 -18Q128 6 96 12Q92 36 60 30Q40 40 20 20Z", CREAM)
    return _sprayed(backdrop, mirrored(wing), at(0, 6, _tag(HEART, HUES[0]), scale=3.8))


def flame_graffiti(backdrop):
    fire = "M0 70C-110 70 -130 0 -104 -44Q-92 -10 -70 -8Q-78 -56 -36 -78Q-40 -36 -14 -30Q-6 -70 30 -92Q24 -40 56 -22"
    fire += "Q78 -30 84 -62C140 0 110 70 0 70Z"
    return _sprayed(backdrop, _tag(fire, HUES[5]), at(0, 26, path(fire, GOLD), scale=0.58))


def _blades(count, colour, breadth):
    return around(count, solid(f"M0 0C{-breadth} -20 {-breadth} -38 0 -38S{breadth * .6} -16 0 0Z", colour, rim=0.9))


def extractor_fan(colour):
    """Like the other fans, it is centred on its origin."""
    case = [wall_shadow(-48, -48, 96, 96), pad(-48, -48, 96, 96, 8, colour), around(4, circle(39, 39, 3, CHROME))]
    return [case, circle(0, 0, 41, soft(INK), **edge(colour)), _blades(5, STEEL, 17), circle(0, 0, 8, ball(colour))]


def caged_fan(colour):
    cage = [around(20, line("M0 -8V-44", CHROME, 0.9)), circle(0, 0, 44, "none", **stroke(CHROME, 3))]
    bracket = [pad(-14, 46, 28, 16, 5, colour), pad(-5, 0, 10, 52, 3, colour), line("M8 62v20", CREAM, 1.5)]
    return shadowed(bracket, _blades(3, colour, 30), cage, circle(0, 0, 9, ball(colour)))


def propeller_fan(colour):
    blades = at(0, 0, _blades(4, OAK, 10), scale=1.35, turn=25)
    return shadowed(circle(0, 0, 34, soft(IRON), **stroke(colour, 8)), blades, circle(0, 0, 11, ball(colour)))


def record(radius, label, vinyl=INK):
    grooves = [circle(0, 0, size, "none", **stroke(lit(vinyl, 0.2), 0.8)) for size in (16, 20, 24, 27)]
    disc = [circle(0, 0, 30, soft(vinyl), **edge(vinyl, 1)), grooves, shine("M-21 -10Q-17 -18 -9 -21", 2, 0.45)]
    return at(0, 0, disc, circle(0, 0, 11, soft(label)), circle(0, 0, 1.6, CREAM), scale=radius / 30)


def record_clock(label):
    return shadowed(record(46, label), around(12, circle(0, -39, 2.6, label)), dial(24, label))


def plectrum_clock(colour):
    plectrum = solid("M0 52C-22 34 -50 -6 -44 -26C-36 -50 36 -50 44 -26C50 -6 22 34 0 52Z", colour, ball)
    return shadowed(plectrum, at(0, -6, dial(29, CHROME)))


def record_wall(*labels):
    spots = ((x, y) for y in (-64, 0, 64) for x in (-36, 36))
    return shadowed([at(x, y, record(30, labels[i % len(labels)])) for i, (x, y) in enumerate(spots)])


def gold_discs(mount):
    plaque = [
        pad(-52, -46, 104, 92, 3, CREAM), rect(-46, -40, 92, 80, 1, soft(mount)), at(0, -4, record(31, CREAM, GOLD))
    ]
    return shadowed([at(0, y, plaque, pad(-18, 30, 36, 6, 1, GOLD)) for y in (-52, 52)])


def skateboards(*colours):
    def deck(colour, emblem):
        trucks = [[line(f"M-18 {y}h36", CHROME, 4), mirrored(pad(14, y - 7, 10, 14, 3, CREAM))] for y in (-54, 54)]
        return [pad(-21, -88, 42, 176, 21, colour), solid(emblem, CREAM, rim=0.8), trucks]

    return shadowed(row(54, *map(deck, colours, (BOLT, star_path(16, 7), HEART))))


def neon_wings(colour, core):
    wing = "M34 -14Q80 -46 138 -46Q130 -20 100 -16M116 -18Q108 8 76 6M90 7Q76 30 34 20"
    return [mirrored(neon(wing, colour)), neon("M14 -54L-28 10H-4L-14 54L30 -14H4L24 -54Z", core)]


def marquee_star(colour, stripe):
    bulbs = line(star_path(52, 24), "#fff6d0", 7, stroke_dasharray="0.1 12.5")
    stripes = mirrored([neon(f"M{x} {y}H{x + 74}", stripe) for x, y in ((70, -18), (56, 4), (52, 26))])
    return [
        stripes, shadowed(solid(star_path(70, 34), colour, ball, rim=2)), bulbs, at(0, 2, solid(BOLT, GOLD), scale=0.6)
    ]


def crossed_guitars(first, second, backing):
    pair = [at(side * 52, 26, guitar("horned", colour), turn=-side * 62) for side, colour in ((-1, first), (1, second))]
    return [neon("M-62 0a62 62 0 0 1 124 0a62 62 0 0 1 -124 0", backing), shadowed(record(54, GOLD), pair)]


def poster(scene, tilt=0):
    sheet = rect(-50, -68, 100, 136, 1, WHITE, **stroke(CREAM, 5))
    billing = [line("M-34 50H34", CREAM, 6, stroke_dasharray="12 9 5 9 20 9"), line("M-22 60H22", CREAM, 2.5)]
    tape = mirrored([at(48, y, rect(-12, -4, 24, 8, 0, GOLD, opacity=0.85), turn=-y * 0.66) for y in (-66, 66)])
    return at(0, 0, wall_shadow(-50, -68, 100, 136), sheet, clipped(sheet, scene(100, 136), billing), tape, turn=tilt)


def _rays(colour):
    return around(12, poly([(0, 0), (-11, -80), (11, -80)], colour, opacity=0.45))


GUITAR_HERO = painting(("#ffb23e", "#f2495c"), _rays(GOLD), at(-8, 12, guitar("arrow", CREAM), scale=0.46, turn=22))
THUNDER = painting(("#2fb8c8", "#35357e"), _rays("#7fe8e0"), at(0, -8, _tag(BOLT, GOLD), scale=1.5))
SUNSET_TOUR = painting(
    ("#5a3f9f", "#ff7fa8", "#35357e"),
    circle(0, -8, 25, ramp(GOLD, "#ff6a6a")),
    rect(-50, 8, 100, 42, 0, soft("#35357e")),
    line("M-50 8H50M-50 16H50M-50 28H50M0 8V30M-12 8L-26 30M12 8L26 30", "#ff7fc0", 1),
)
BIG_BASS = painting(("#9fdc5f", "#1f8f7a"), _rays(CREAM), woofer(0, -8, 26, GOLD))
LOVE_SONGS = painting(("#ff9fc8", "#a83f8f"), at(8, -12, record(26, GOLD)), at(-12, 8, _tag(HEART, HUES[0]), scale=1.1))
LOAD_BEARING = painting(
    ("#6fb7e8", "#35579e"),
    [at(0, 22 - 11 * level, row(19, *[pad(-9, -5, 18, 10, 1, "#f2806c")] * (4 - level))) for level in range(4)],
    at(0, -30, _tag(star_path(14, 6), GOLD)),
)
CONCERT = painting(
    ("#35357e", "#e04f9a"),
    mirrored(poly([(34, -30), (-16, 30), (18, 30)], GOLD, opacity=0.45)),
    at(-4, 8, guitar("horned", GOLD), scale=0.26, turn=30),
    [circle(x, 28 + x % 3, 7, INK) for x in range(-48, 50, 11)],
)


def _mini_fridge(colour, radius, face, top):
    body = decal(face, z=40, body=box(92, (6, 176), 80, colour, radius))
    return Model(floor_shadow(92, 80), legs(70, 60, 6, IRON), body, cutout(top, y=176))


def stickered_fridge(colour, top):
    """Like the other small fridges, it has the drawing `top` standing on it."""
    outlines = ((BOLT, 14, -96, 1), (HEART, -12, -52, 4), (star_path(16, 7), 14, -150, 3))
    stickers = [at(x, y, _tag(outline, HUES[hue]), scale=0.85, turn=x) for outline, x, y, hue in outlines]
    handles = [pad(-34, y, 7, tall, 3, CHROME) for y, tall in ((-158, 22), (-118, 36))]
    return _mini_fridge(colour, 15, [line("M-44 -128H44", dim(colour, 0.35), 2), handles, stickers], top)


def drinks_fridge(colour, top):
    shelves = [at(0, -y, drinks(3, y), line("M-34 0H34", STEEL, 2.5)) for y in (20, 68, 116)]
    return _mini_fridge(colour, 3, [pad(-36, -166, 72, 150, 4, GLASS), shelves, pad(36, -120, 5, 50, 2, CHROME)], top)


def amplifier_fridge(colour, top):
    knobs = [pad(-36, -166, 72, 16, 2, GOLD), at(0, -158, row(13, *[circle(0, 0, 4, INK)] * 5))]
    door = [pad(-38, -142, 76, 126, 5, CREAM), woofer(3, -108, 24, colour), woofer(3, -50, 24, colour)]
    return _mini_fridge(colour, 5, [knobs, door, pad(-36, -104, 6, 50, 3, CHROME)], top)


def flight_case_table(colour):
    rim = rect(-106, -TABLE_HEIGHT + 3, 212, TABLE_HEIGHT - 15, 2, "none", **stroke(CHROME, 4))
    face = [rim, line("M-106 -40H106", CHROME, 3), mirrored(pad(56, -47, 16, 15, 2, CHROME))]
    case = decal([face, at(0, -27, _tag(BOLT, GOLD), scale=0.5)], z=48, body=box(218, (9, TABLE_HEIGHT), 96, colour))
    lid = rect(-106, -45, 212, 90, 2, "none", **stroke(CHROME, 4))
    return Model(floor_shadow(218, 96), legs(190, 76, 9, IRON, thickness=11), laid(lid, y=TABLE_HEIGHT, body=case))


def cable_reel_table(cable, wood=OAK):
    coils = [lathe([(58, y), (63, y + 3), (63, y + 6), (58, y + 9)], cable) for y in range(10, 46, 9)]
    boards = line("M-96 -30H96M-100 0H100M-96 30H96M-80 60H80M-80 -60H80", dim(wood, 0.15), 1.5)
    top = laid(boards, y=TABLE_HEIGHT, body=cylinder(104, (47, TABLE_HEIGHT), wood))
    return Model(floor_shadow(170, 170, 85), cylinder(84, (0, 10), wood), coils, top)


def cassette_table(colour, label):
    reels = mirrored(circle(46, -4, 15, WHITE, **edge(colour)), circle(46, -4, 7, INK))
    tape = [pad(-94, -44, 188, 72, 6, label), pad(-68, -22, 136, 36, 18, INK), reels]
    slots = row(44, *[pad(-13, -52, 26, 9, 2, INK)] * 4)
    shell = decal(slots, z=54, body=box(218, (38, TABLE_HEIGHT), 108, colour, radius=4))
    return Model(
        floor_shadow(210, 100), legs(176, 76, 38, IRON, splay=7, thickness=5), laid(tape, y=TABLE_HEIGHT, body=shell)
    )


def cactus(container, bloom):
    arms = "M0 -20V-62M0 -34Q-15 -32 -15 -50M0 -28Q15 -26 15 -44"
    flower = at(0, -69, around(6, oval(0, -3.5, 2, 3.5, bloom)), circle(0, 0, 1.8, GOLD))
    spines = line(arms, CREAM, 1.4, stroke_dasharray="0.1 5")
    return [line(arms, "#2a7a52", 12), line(arms, "#55b86f", 9.5), spines, flower, container]


def foam(*colours, size=60):
    """A material: acoustic tiles whose ridges run by turns along and across."""

    def tile(column, line_number):
        colour = colours[(column + line_number) % len(colours)]
        ridge = ramp(lit(colour, 0.16), dim(colour, 0.22))
        ridges = [rect(-size / 2, size * (i / 4 - 0.5), size, size / 4, 0, ridge) for i in range(4)]
        return at((column + 0.5) * size, (line_number + 0.5) * size, ridges, turn=90 * ((column + line_number) % 2))

    def cover(width, height):
        return [tile(x, y) for x in range(int(width / size) + 1) for y in range(int(height / size) + 1)]

    return cover
