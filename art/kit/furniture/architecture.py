"""Buildings and drums, as pictures, views and furniture."""

from .. import CREAM, GOLD, WHITE, around, at, ball, barrel, circle, dim, edge, line, lit, mirrored, oval, pad, path
from .. import polar, poly, ramp, rect, shadowed, soft, solid, stroke
from ..room import Model, cylinder, decal, floor_shadow, glow, wall_shadow
from ..room.openings import cloud
from .finishes import BRASS, IRON, IVORY, STEEL
from .lamps import LIT, hanging
from .seating import legs
from .wall_art import painting

BLUEPRINT_HOUSE = painting(
    ("#3f7fd0", "#2f62b0"),
    line("".join(f"M{step} -50V50M-50 {step}H50" for step in range(-48, 50, 6)), WHITE, 0.2, opacity=0.5),
    line("M-44 20H44M-30 20V-4M2 20V-4M-34 -1L-14 -21L6 -1M0 -8H26L32 1H4M29 1V20M-26 -9V-18H-21V-14", WHITE, 1),
    line("M-18 20V8A4 4 0 0 1 -10 8V20M8 5H23V14H8ZM15.5 5V14M-30 25H29M-30 23V27M29 23V27M38 20V9", WHITE, 0.7),
    [circle(x, y, radius, "none", **stroke(WHITE, 0.7)) for x, y, radius in ((-14, -6, 4), (38, 4, 5))],
)
BRIDGE = painting(
    ("#ffb98f", "#ffe9b8", "#ffe9b8"),
    circle(0, 0, 13, soft("#ffb23e")),
    rect(-50, 14, 100, 36, 0, ramp("#7fb8d0", "#3f7fb0")),
    mirrored(line("M24 20V-22", "#c9503f", 3), line("M0 4Q14 4 24 -20Q36 2 52 6", "#c9503f", 1.1)),
    mirrored(line("M8 1V9M16 -6V9M32 -8V9M40 0V9", "#c9503f", 0.6), line("M0 9H50", "#a8402f", 2.4)),
    line("M-10 20H10M-6 25H6", "#ffe9b8", 1.4),
)
SHAPES = painting(
    (CREAM, "#f6e6cc"),
    circle(-8, -22, 18, soft("#d0604c")),
    rect(0, -14, 24, 44, 0, soft("#43649c")),
    poly([(-26, 40), (-8, 2), (10, 40)], soft(GOLD)),
    line("M-30 14L28 -36", IRON, 2),
)
DRUM_KIT = painting(
    ("#f9d27a", "#efb445"),
    mirrored(line("M22 36V-22", IRON, 1.4), at(20, -23, oval(0, 0, 11, 2.4, CREAM), turn=14)),
    mirrored(at(10, -6, pad(-8, -6, 16, 12, 2, "#d0604c"), turn=-10)),
    circle(0, 19, 16, CREAM, **stroke("#d0604c", 4)),
)


def skyline(width, height):
    """A view for a window."""

    def tower(x, top, colour):
        windows = [
            line(f"M{x + 6} {y}h19", "#fff6dc", 5, stroke_dasharray="4 3.5", stroke_linecap="butt", opacity=0.7)
            for y in range(10 - int(top), -4, 12)
        ]
        return [rect(x, -top, 31, top, 1, soft(colour)), rect(x + 9, -top - 6, 13, 6, 0, colour), windows]

    def street(offset, rise, colours):
        lefts = enumerate(range(offset - int(width / 2), int(width / 2), 34))
        return [tower(x, height * rise * (0.6 + i * 3 % 5 / 10), colours[i % len(colours)]) for i, x in lefts]

    return [
        rect(-width / 2, -height, width, height, 0, ramp("#7cc6f2", "#dff1fa", "#ffe9c4")),
        cloud(width * 0.16, -height * 0.8),
        street(-12, 0.68, ("#b4c8e6", "#c4d0ec")),
        street(2, 0.42, ("#8b9fd0", "#e2a48c", "#7fa8c0")),
    ]


def cymbal_sculpture():
    def cymbal(x, y, radius, metal):
        grooves = [circle(0, 0, radius * share, "none", **stroke(dim(metal, 0.16), 0.8)) for share in (0.45, 0.62, 0.8)]
        glints = around(2, poly([(0, 0), (-radius * 0.75, -radius * 0.6), (-radius * 0.45, -radius * 0.86)], WHITE))
        bell = [circle(0, 0, radius / 4, ball(metal), **edge(metal, 0.8)), circle(0, 0, 2, IRON)]
        disc = circle(0, 0, radius, soft(metal), **edge(metal, 1.2))
        return at(x, y, disc, grooves, at(0, 0, glints, opacity=0.4), bell)

    discs = (
        (-60, -18, 32, BRASS),
        (62, 16, 34, BRASS),
        (50, -32, 21, "#e29a62"),
        (-52, 32, 22, STEEL),
        (0, 0, 46, GOLD),
    )
    return [shadowed(cymbal(*disc)) for disc in discs]


def city_relief():
    """Brass towers on a dark arch."""
    arch = "M-88 56V10C-88 -80 88 -80 88 10V56Z"

    def tower(x, height):
        floors = line(f"M{x - 4} {62 - height}V44M{x + 4} {62 - height}V44", "#fff3c4", 3, stroke_dasharray="0.1 7")
        return [solid(f"M{x - 10} 52V{54 - height}l10 -9l10 9V52Z", BRASS, barrel, rim=1), floors]

    towers = [tower(x, height) for x, height in zip(range(-66, 67, 22), (36, 62, 48, 92, 56, 70, 40))]
    night = [solid(arch, "#3c4f80"), line(arch, BRASS, 5), circle(-28, -30, 9, ball(CREAM))]
    return [wall_shadow(-88, -50, 176, 106, 40), night, towers]


def drum_chandelier(shell):
    def drum(x, drop, half):
        lugs = [line(f"M{half * share} 2V26", STEEL, 2) for share in (-0.75, -0.28, 0.28, 0.75)]
        body = solid(f"M{-half} 0Q0 -8 {half} 0V28H{-half}Z", shell, barrel)
        head = oval(0, 28, half, half / 4.5, ramp(WHITE, LIT), **stroke(STEEL, 3))
        hoop = line(f"M{-half} 0Q0 -8 {half} 0", STEEL, 3.5)
        return at(x, 0, hanging(drop, glow(0, 36, half * 2.4), body, lugs, hoop, head, metal=IRON))

    return [drum(-58, 50, 23), drum(58, 58, 23), drum(0, 78, 34)]


def drum_table(shell, radius, height):
    """A floor drum whose head is the table top."""
    lugs = [line(f"M{x} {8 - height - x * x / 170}v42", STEEL, 2.6) for x in (-30, -11, 11, 30)]
    return Model(
        floor_shadow(radius * 1.8, radius * 1.8, radius),
        legs(radius * 1.2, radius * 1.2, 22, STEEL, splay=6, thickness=3.5),
        cylinder(radius, (22, 27), STEEL),
        decal(lugs, z=radius, body=cylinder(radius - 2, (27, height - 5), shell)),
        cylinder(radius, (height - 5, height), STEEL, cap=IVORY),
    )


def record_rug(label):
    """Seen from above: a gramophone record."""
    grooves = [circle(0, 0, radius, "none", **stroke(lit(IRON, 0.2), 1.6)) for radius in range(88, 140, 9)]
    sheen = around(2, poly([(0, 0), polar(140, 30), polar(140, 42), polar(140, 54)], WHITE, opacity=0.14))
    centre = [circle(0, 0, 78, soft(label), **stroke(CREAM, 4)), circle(0, 0, 8, CREAM)]
    return at(
        0, 0, circle(0, 4, 144, dim(IRON, 0.4)), circle(0, 0, 144, soft(IRON)), grooves, sheen, centre, scale=(1.35, 1)
    )


def quarter_circle_rug(columns, rows, *colours):
    """Seen from above: squares of 64, each with a quarter circle in one of the colours."""

    def square(column, row):
        quarter = path("M-32 -32H32A64 64 0 0 1 -32 32Z", colours[(column + 2 * row) % len(colours)])
        return at(64 * column - 32 * (columns - 1), 64 * row - 32 * (rows - 1), quarter, turn=90 * (column + row * 3))

    width, depth = 64 * columns + 20, 64 * rows + 20
    ground = [
        rect(-width / 2, lift - depth / 2, width, depth, 6, tone) for lift, tone in ((5, dim(CREAM, 0.4)), (0, CREAM))
    ]
    return [ground, [square(column, row) for column in range(columns) for row in range(rows)]]
