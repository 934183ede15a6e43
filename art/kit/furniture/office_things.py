"""Magazine racks, desk lamps and picture lights."""

from .. import CREAM, HUES, INK, WHITE, WOOD, at, ball, barrel, circle, dim, edge, line, lit, mirrored, oval, pad, path
from .. import rect, shadow, shine, soft, solid
from ..room import glow, light_cone
from .finishes import BRASS


def _magazine(x, y, colour, turn=0):
    cover = [pad(-16, -44, 32, 44, 1, lit(colour, 0.2)), rect(-12, -40, 24, 5, 1, CREAM), circle(0, -22, 8, CREAM)]
    return at(x, y, cover, path("M-5 -18V-23L0 -28L5 -23V-18Z", colour), turn=turn)


def _magazine_fan(y):
    return [_magazine(x, y, colour, turn=x) for x, colour in ((-12, HUES[3]), (12, HUES[1]), (0, HUES[0]))]


def sling_rack(leather, metal=BRASS):
    sling = [solid("M-32 -42H32V-16Q0 -6 -32 -16Z", leather), line("M-28 -35H28", CREAM, 1, stroke_dasharray="3 3")]
    return [shadow(0, 0, 40, 6), _magazine_fan(-26), sling, line("M-38 0L-33 -43H33L38 0", metal, 3.5)]


def slatted_rack(wood=WOOD):
    slats = (line(f"M{x * 0.8} -12L{x} -40", wood, 4) for x in range(-30, 31, 12))
    frame = [pad(-36, -44, 72, 6, 3, wood), pad(-30, -16, 60, 6, 3, wood), mirrored(line("M22 -12L29 0", wood, 5))]
    return [shadow(0, 0, 40, 6), line("M-20 -40C-22 -96 22 -96 20 -40", wood, 4), _magazine_fan(-20), slats, frame]


def tiered_rack(metal=INK):
    def tier(y, left, right):
        return [_magazine(-13, y, left, -4), _magazine(13, y, right, 4), pad(-32, y - 9, 64, 9, 2, WOOD)]

    frame = line("M-32 0L-28 -96Q0 -118 28 -96L32 0", metal, 3.5)
    return [shadow(0, 0, 40, 6), frame, tier(-48, HUES[2], HUES[5]), tier(-12, HUES[0], HUES[3])]


def bankers_lamp(glass="#2f9e6e"):
    return [
        light_cone([(-24, -42), (24, -42), (38, 0), (-38, 0)]),
        solid("M-16 0Q-14 -7 -3 -8V-44H3V-8Q14 -7 16 0Z", BRASS, barrel, rim=1),
        solid("M-27 -41Q-27 -60 -14 -60H14Q27 -60 27 -41Z", glass, ball),
        line("M-27 -41H27M13 -40V-27", BRASS, 1.8),
        shine("M-19 -50Q-17 -56 -8 -56", 2),
    ]


def jointed_lamp(colour):
    """Its head reaches to the left."""
    head = [
        light_cone([(-15, 18), (15, 18), (30, 66), (-30, 66)]),
        circle(0, 18, 6, WHITE),
        solid("M-5 -8H5L6 0Q16 6 16 18H-16Q-16 6 -6 0Z", colour, barrel),
    ]
    joints = (circle(x, y, 3.2, ball(BRASS)) for x, y in ((0, -7), (17, -44)))
    arm = line("M0 -6L17 -44L-14 -76", dim(colour, 0.25), 3.5)
    return [arm, solid("M-15 0Q-14 -7 0 -7Q14 -7 15 0Z", colour), joints, at(-16, -74, head, turn=24)]


def dome_lamp(colour):
    return [
        glow(0, -32, 44),
        solid("M-10 0V-24L0 -44L10 -24V0Z", colour, barrel),
        solid("M-27 -40C-27 -76 27 -76 27 -40Z", colour, ball),
        oval(0, -40, 26, 2.5, "#fff6d6"),
    ]


def _beam(half, spread):
    return light_cone([(-half, 2), (half, 2), (half + spread, 84), (-half - spread, 84)])


def bar_picture_light(metal=BRASS):
    mount = [pad(-13, -24, 26, 12, 5, metal), mirrored(line("M8 -18Q26 -24 28 -6", metal, 3))]
    return [_beam(50, 26), mount, pad(-54, -8, 108, 12, 6, metal), line("M-48 4H48", "#fff6d6", 2.5)]


def spot_picture_light(metal=INK):
    spot = [_beam(8, 22), solid("M-6 -16H6L10 2H-10Z", lit(metal, 0.15), barrel), oval(0, 2, 9, 2.6, "#fff6d6")]
    return [pad(-62, -24, 124, 6, 3, lit(metal, 0.15)), [at(x, -2, spot, turn=x / 5) for x in (-48, 0, 48)]]


def shell_picture_light(metal=BRASS):
    flutes = line("M0 -17V1M0 -17L-10 1M0 -17L10 1", dim(metal, 0.2), 1)
    lamp = [
        _beam(18, 22),
        circle(0, -21, 7, soft(metal), **edge(metal, 1)),
        solid("M-20 2C-20 -24 20 -24 20 2Z", CREAM, ball),
        flutes,
        line("M-20 2H20", metal, 2.5),
    ]
    return mirrored(at(36, 0, lamp))


def shaded_lamp(base, shade):
    """A table lamp made of any small ornament and a shade."""
    return [glow(0, -58, 62), line("M0 -18V-48", BRASS, 3), base, at(0, -44, shade)]
