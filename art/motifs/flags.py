"""A round flag for each language, 84 across and centred on the origin."""

from kit import GOLD, WHITE, around, at, circle, clipped, edge, line, oval, pad, ramp, rect, stroke

SCARLET = "#e63946"
NAVY = "#2b4fae"
EMERALD = "#22a05a"


def rows(*colours):
    height = 76 / len(colours)
    return [rect(-40, i * height - 38, 80, height + 1, 0, colour) for i, colour in enumerate(colours)]


def columns(*colours):
    return at(0, 0, rows(*colours), turn=-90)


def union_flag():
    saltire, cross = "M-40 -40L40 40M40 -40L-40 40", "M-40 0H40M0 -40V40"
    return [
        rows(NAVY),
        line(saltire, WHITE, 13),
        line(saltire, SCARLET, 4.5),
        line(cross, WHITE, 21),
        line(cross, SCARLET, 12),
    ]


def portuguese_flag():
    sphere = [circle(0, 0, 15, "none", **stroke(GOLD, 3.5)), around(3, oval(0, 0, 15, 6, "none", **stroke(GOLD, 2)))]
    arms = [rect(-7, -9, 14, 18, 5, WHITE, **stroke(SCARLET, 3.5)), line("M-2 0H2M0 -3V3", NAVY, 2.5)]
    return [columns(EMERALD, EMERALD, SCARLET, SCARLET, SCARLET), at(-8, 0, sphere, arms)]


FLAGS = {
    "english": union_flag(),
    "french": columns(NAVY, WHITE, SCARLET),
    "german": rows("#2e2536", SCARLET, GOLD),
    "spanish": [rows(SCARLET, GOLD, GOLD, SCARLET), pad(-22, -7, 14, 17, 5, SCARLET), pad(-21, -13, 12, 5, 2, SCARLET)],
    "russian": rows(WHITE, NAVY, SCARLET),
    "indonesian": rows(SCARLET, WHITE),
    "portuguese": portuguese_flag(),
    "italian": columns(EMERALD, WHITE, SCARLET),
}


def roundel(flag):
    return [
        circle(0, 0, 41, ramp(WHITE, "#f0dcc0"), **edge("#f0dcc0")),
        clipped(circle(0, 0, 36, WHITE), flag),
        circle(0, 0, 36, ramp((0, WHITE, 0.35), (0.5, WHITE, 0), (1, "#6b4a80", 0.25)), **stroke("#c9b3b8", 1)),
    ]
