"""A doorway that opens on a balcony at dusk, and the seats that go out there."""

from .. import CREAM, GOLD, WHITE, WOOD, at, circle, clipped, dim, edge, line, lit, mirrored, oval, pad, path, ramp
from .. import rect, soft, solid, stroke
from ..room import Model, box, cutout, cylinder, floor_shadow, glow, rod, wall_shadow
from ..room.light import LAMPLIGHT
from .beds import bed_pillow
from .celestial import starfield
from .toys import crescent
from .trinkets import candle, steaming_cup, telescope

WIDTH, HEIGHT = 290, 350
HALF = WIDTH / 2
_OPENING = rect(12 - HALF, 12 - HEIGHT, WIDTH - 24, HEIGHT - 12, 0, WHITE)


def _dusk():
    lights = [circle(x, -112 + x * 7 % 30, 1.6, LAMPLIGHT) for x in range(-120, 130, 13)]
    return [
        rect(-HALF, -HEIGHT, WIDTH, HEIGHT, 0, ramp("#2f3585", "#6a56b4", "#f09aa6", "#ffd9a0", "#ffd9a0")),
        starfield(-HALF, -HEIGHT, WIDTH, 170, 48),
        at(30, -238, glow(0, 0, 50), crescent("#fff0b8"), scale=0.85),
        path(f"M{-HALF} 0V-140Q-80 -172 -20 -138T{HALF} -150V0Z", ramp("#8f6cb8", "#6f58a6")),
        path(f"M{-HALF} 0V-112Q-40 -134 30 -114T{HALF} -120V0Z", ramp("#5a4a98", "#453d80")),
        lights,
    ]


def _deck(colour):
    boards = (line(f"M{x} 0l-20 -48", dim(colour, 0.25), 1) for x in range(-130, 170, 24))
    return [rect(-HALF, -48, WIDTH, 48, 0, ramp(dim(colour, 0.25), colour)), boards]


def _railing(colour, unit, step):
    rails = [pad(-HALF, y, WIDTH, 7, 0, colour) for y in (-136, -54)]
    return [[at(x, -50, unit) for x in range(-135, 140, step)], rails]


def _doorway(colour, outside, joinery):
    return [
        wall_shadow(-HALF, -HEIGHT, WIDTH, HEIGHT),
        pad(-HALF, -HEIGHT, WIDTH, HEIGHT, 2, colour),
        clipped(_OPENING, _dusk(), outside, joinery),
        pad(-HALF - 5, -HEIGHT - 5, WIDTH + 10, 11, 2, colour),
        pad(-HALF, -4, WIDTH, 5, 1, colour),
    ]


def _joinery(bars, colour):
    """The given glazing bars of the fanlight, with the narrow panes at either side."""
    sides = mirrored(line("M112 0V-280M112 -70H140M112 -140H140M112 -210H140", colour, 6))
    transom = f"M{-HALF} -280H{HALF}"
    return [sides, line(bars + transom, dim(colour, 0.3), 7), line(bars + transom, colour, 5)]


def fanlight_doorway(colour=CREAM):
    baluster = solid("M-4 0Q-13 -22 -3 -48Q-6 -66 -4 -80H4Q6 -66 3 -48Q13 -22 4 0Z", "#e6d8ee", rim=1)
    fan = "M-100 -280A100 56 0 0 1 100 -280M-36 -280A36 20 0 0 1 36 -280M0 -300V-336M26 -294L70 -320M-26 -294L-70 -320"
    return _doorway(colour, [_deck("#cbb4cf"), _railing("#e6d8ee", baluster, 24)], _joinery(fan, colour))


def iron_doorway(colour):
    scroll = [line("M0 0V-80", GOLD, 2.4), oval(15, -40, 12, 22, "none", **stroke(GOLD, 2))]
    rings = "".join(f"M{x - 25} -309a25 25 0 1 0 50 0a25 25 0 1 0 -50 0" for x in range(-100, 101, 50))
    return _doorway(colour, [_deck("#a99ac4"), _railing(GOLD, scroll, 30)], _joinery(rings, colour))


def timber_doorway(wood=WOOD):
    cross = line("M0 0L54 -80M0 -80L54 0M0 0V-80", lit(wood, 0.2), 5)
    squares = "".join(f"M{x} -280V-340" for x in range(-100, 101, 50))
    return _doorway(wood, [_deck("#c79a86"), _railing(wood, cross, 54)], _joinery(squares, wood))


def broken_doorway():
    old = "#9a8a7c"
    stumps = [
        at(x, -50, pad(-3, -height, 7, height, 0, old), turn=lean)
        for x, height, lean in ((-90, 80, 0), (-56, 44, -12), (-20, 78, 8), (24, 30, 0), (58, 66, -20), (92, 80, 4))
    ]
    haze = rect(-HALF, -HEIGHT, WIDTH, HEIGHT, 0, "#8d8490", opacity=0.5)
    outside = [_deck(old), stumps, line("M-140 -132L-20 -126L10 -84M140 -132H74", old, 7), haze]
    board = at(0, -300, pad(-HALF, -11, WIDTH, 22, 1, "#9a7554"), turn=-7)
    return _doorway(old, outside, [_joinery("M0 -280V-340", old), board])


def _bistro_chair(metal, cushion):
    legs = [rod([(x * 1.2, 0, z * 1.2), (x, 52, z)], 3, metal) for x in (-16, 16) for z in (-16, 16)]
    heart = "M-17 0C-34 -74 34 -74 17 0M0 -8C-24 -32 -8 -48 0 -34C8 -48 24 -32 0 -8"
    return Model(
        floor_shadow(44, 40), legs, cutout(line(heart, metal, 3.2), y=56, z=-23), cylinder(23, (52, 60), cushion)
    )


def bistro_set(metal="#8fdccb", cushion="#f08a9c"):
    table = [cylinder(16, (0, 4), metal), rod([(0, 4, 0), (0, 84, 0)], 4, metal), cylinder(32, (84, 88), metal)]
    supper = cutout([at(-12, 0, steaming_cup()), glow(12, -24, 26), at(12, 0, candle(18))], y=88)
    return Model(
        _bistro_chair(metal, cushion).moved(-62, 0, -8), _bistro_chair(metal, cushion).moved(62, 0, -8), table, supper
    )


def stargazing_seat(cushion, wicker="#e0b57c"):
    """A wicker egg chair beside a telescope."""
    egg = "M0 -158C40 -158 54 -104 52 -72C50 -14 -50 -14 -52 -72C-54 -104 -40 -158 0 -158Z"
    weave = mirrored(line(f"M{x} -20l90 -150", wicker, 2) for x in range(-140, 60, 12))
    chair = [
        solid("M-32 0L-14 -34H14L32 0Z", wicker),
        path(egg, soft(dim(wicker, 0.4))),
        clipped(path(egg, WHITE), weave),
        line(egg, wicker, 7),
        at(0, -58, bed_pillow(54, CREAM, 42)),
        oval(0, -50, 42, 15, soft(cushion), **edge(cushion, 1.3)),
    ]
    return Model(floor_shadow(160, 40), cutout(at(52, 0, telescope(), scale=0.9), z=-6), cutout(chair, x=-38))


def porch_settee(cushion, wood=WOOD):
    slats = [pad(x, -118 + x * x / 300, 12, 70, 4, wood) for x in range(-72, 64, 15)]
    pillows = [at(x, 0, bed_pillow(44, colour, 38), turn=x / 5) for x, colour in ((-44, GOLD), (44, "#f08a9c"))]
    arms = [box((x - 5, x + 5), (0, 76), 50, wood, radius=3) for x in (-80, 80)]
    seat = [box(150, (30, 38), 50, wood), box(150, (38, 54), 50, cushion, radius=7)]
    return Model(floor_shadow(170, 54), cutout(slats, z=-27), arms, seat, cutout(pillows, y=54, z=-8))
