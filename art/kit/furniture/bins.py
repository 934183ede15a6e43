"""Wastebaskets."""

from .. import WHITE, at, ball, barrel, clipped, dim, line, lit, mirrored, pad, path, shadow, solid
from .finishes import BRASS, RATTAN, STEEL
from .trinkets import BLUEPRINT

_BIN = "M-24 -54H24L18 -2Q0 3 -18 -2Z"


def _waste_paper():
    wad = [solid("M-9 -3L-5 -9L4 -10L10 -3L7 7L-4 9Z", WHITE, rim=1), line("M-5 -3L1 0L4 -6M1 0V6", STEEL, 1)]
    return [
        at(8, -50, pad(-4, -30, 9, 40, 3, lit(BLUEPRINT, 0.3)), turn=14),
        at(-11, -56, wad),
        at(3, -54, wad, turn=70),
    ]


def wire_bin(metal=BRASS):
    mesh = mirrored(line(f"M{x} 2l40 -58", metal, 1.3) for x in range(-60, 24, 8))
    inside = [path(_BIN, dim(metal, 0.6), opacity=0.55), _waste_paper()]
    return [shadow(0, 0, 26, 5), inside, clipped(path(_BIN, WHITE), mesh), line(_BIN, metal, 3)]


def woven_bin(wicker="#d9b27c"):
    weave = (line(f"M{-30 + y % 12} {y}H30", dim(wicker, 0.25), 3, stroke_dasharray="5 7") for y in range(-46, 0, 6))
    basket = [solid(_BIN, wicker, barrel), clipped(path(_BIN, WHITE), weave), pad(-26, -56, 52, 7, 3.5, wicker)]
    return [shadow(0, 0, 26, 5), _waste_paper(), basket]


def wicker_bin(liner):
    weave = line("M-18 -8H18M-20 -17H20M-21 -26H21", dim(RATTAN, 0.25), 3, stroke_dasharray="4 6")
    cuff = solid("M-23 -46H23V-35" + "a5.75 5 0 0 1 -11.5 0" * 4 + "Z", liner, rim=1)
    return [shadow(0, 0, 24, 5), solid("M-17 0Q-25 -22 -21 -44H21Q25 -22 17 0Z", RATTAN, barrel), weave, cuff]


def pedal_bin(colour, metal=STEEL):
    return [
        shadow(0, 0, 26, 5),
        solid("M-21 -52H21V-3Q0 3 -21 -3Z", colour, barrel),
        solid("M-22 -52C-20 -72 20 -72 22 -52Z", metal, ball),
        pad(-23, -54, 46, 5, 2, metal),
        pad(-9, -7, 18, 6, 2, metal),
    ]
