"""Swivel chairs, seen from the front."""

from .. import GOLD, INK, WHITE, WOOD, ball, circle, clipped, dim, line, lit, mirrored, pad, path, rect, rimmed, shadow
from .. import solid
from .finishes import STEEL


def _swivel(metal):
    spokes = "M-40 -9L0 -20L40 -9M-20 -5L0 -20L20 -5"
    castors = mirrored(circle(40, -6, 5, ball(INK)), circle(20, -2, 5, ball(INK)))
    column = pad(-4, -62, 8, 44, 2, metal)
    return [shadow(0, -2, 52, 8), rimmed(spokes, metal, 4.5), castors, column]


def executive_chair(leather):
    """High, winged and buttoned."""
    back = "M-36 -76L-44 -150Q-58 -190 -30 -198Q0 -208 30 -198Q58 -190 44 -150L36 -76Z"
    folds = mirrored(line(f"M{x} -70l130 -130", dim(leather, 0.25), 1.3) for x in range(-168, 60, 28))
    buttons = (
        circle(x + (y + 70) % 28, y, 2.2, dim(leather, 0.5)) for y in range(-196, -70, 14) for x in range(-56, 56, 28)
    )
    return [
        _swivel(GOLD),
        solid(back, leather, ball),
        clipped(path(back, WHITE), folds, buttons, line(back, lit(leather, 0.12), 12)),
        pad(-44, -82, 88, 24, 10, lit(leather, 0.1)),
        mirrored(pad(36, -112, 20, 50, 10, leather)),
    ]


def ribbed_chair(leather, metal=STEEL):
    ribs = (pad(-37, y, 74, 20, 8, leather) for y in range(-194, -90, 19))
    frame = mirrored(line("M39 -190V-70", metal, 4), line("M39 -112H50Q57 -112 55 -100L46 -66", metal, 5))
    return [_swivel(metal), ribs, pad(-44, -82, 88, 20, 9, leather), frame]


def bankers_chair(cushion, wood=WOOD):
    spindles = (line(f"M{x * 0.75} -76L{x} -170", dim(wood, 0.1), 5) for x in range(-39, 40, 13))
    return [
        _swivel(wood),
        spindles,
        solid("M-50 -160Q-56 -184 -36 -188Q0 -198 36 -188Q56 -184 50 -160Q0 -170 -50 -160Z", wood),
        rect(-28, -185, 56, 12, 6, cushion),
        mirrored(line("M36 -122Q58 -120 56 -106L44 -70", wood, 7)),
        pad(-46, -72, 92, 12, 5, wood),
        pad(-41, -84, 82, 15, 7, cushion),
    ]
