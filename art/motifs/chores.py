"""The pictures of the sixteen kinds of task, each about 84 across and centred on the origin."""

from kit import BLUE, CREAM, GOLD, GREEN, PINK, PURPLE, RED, WHITE, WOOD, at, ball, barrel, circle, dim, edge, line, lit
from kit import mirrored, oval, pad, path, ramp, rect, shine, solid

from .boosters import blossom, clay_pot
from .treasure import twinkle

STEEL = "#b3b4d4"
TEAL = "#2fb5ad"
CORAL = "#f27868"
SKY = ramp("#74c9f7", "#e3f6ff")


def handle(top, length, colour=WOOD, width=12):
    return rect(-width / 2, top, width, length, width / 2, barrel(colour), **edge(colour))


def hammer():
    head = solid("M-18 -38H6Q28 -38 35 -14Q22 -25 9 -22V-16H-9V-22H-18Z", STEEL, rim=2)
    return at(-2, 6, handle(-20, 60), handle(13, 29, RED, 15), head, pad(-30, -41, 14, 23, 4, STEEL), turn=35)


def brush():
    return at(
        0,
        0,
        solid("M-19 0Q-4 8 -6 20Q-11 46 0 46Q11 46 6 20Q4 8 19 0Z", WOOD, barrel, rim=2),
        pad(-20, -38, 40, 28, 3, "#f5dca8"),
        solid("M-21 -24V-36Q-21 -42 -14 -42H14Q21 -42 21 -36V-26Q15 -16 10 -26Q4 -30 0 -23Q-5 -16 -10 -26Z", BLUE),
        pad(-21, -12, 42, 14, 3, STEEL),
        circle(0, 37, 2.5, dim(WOOD, 0.5)),
        turn=40,
    )


def box():
    card = "#e0a862"
    return [
        solid("M-36 -18L0 -3V41L-36 24Z", card, rim=2),
        solid("M36 -18L0 -3V41L36 24Z", dim(card, 0.15), rim=2),
        solid("M-36 -18L0 -35L36 -18L0 -3Z", lit(card, 0.3), rim=2),
        path("M-23 -24L-13 -29L23 -12V3L13 7V-8Z", CREAM, opacity=0.85),
        line("M-27 12L-14 18M-27 5L-19 9", dim(card, 0.4), 2.5),
    ]


def cleanspray():
    return [
        solid("M2 -14H18Q18 -4 28 6Q34 14 32 34Q31 42 24 42H-4Q-12 42 -12 34Q-12 10 2 -2Z", TEAL, barrel, rim=2),
        line("M-2 -24Q-2 -14 -10 -8", RED, 5),
        solid("M-12 -38H16Q28 -36 28 -24H19V-13H1V-24H-12Z", "#f4eefb", rim=2),
        pad(-18, -37, 8, 12, 2, RED),
        oval(10, 23, 13, 11, CREAM),
        twinkle(10, 23, 8, TEAL),
        [circle(x, y, 3.5, ball("#7fd4ff")) for x, y in ((-27, -31), (-37, -39), (-38, -26), (-30, -18))],
    ]


def add():
    return [circle(0, 0, 37, ball(GREEN), **edge(GREEN, 2.5)), line("M-18 0H18M0 -18V18", WHITE, 12)]


def toolbox():
    return [
        line("M-15 -14V-27H15V-14", dim(STEEL, 0.35), 7),
        pad(-38, -4, 76, 38, 6, dim(RED, 0.08), stroke_width=2),
        solid("M-40 6V-6L-31 -16H31L40 -6V6Z", lit(RED, 0.1), rim=2),
        mirrored(pad(15, -1, 11, 16, 3, GOLD)),
        shine("M-28 -10H0", 3),
    ]


def broom():
    return at(
        5,
        -5,
        handle(-43, 53, width=9),
        solid("M-11 4H11Q22 20 24 42Q0 50 -24 42Q-22 20 -11 4Z", "#f5c451", rim=2),
        line("M-7 20L-12 43M0 20V45M7 20L12 43", "#c98d2c", 2),
        pad(-15, 6, 30, 9, 4, RED),
        turn=35,
    )


def paintroller():
    return at(
        -1,
        1,
        line("M26 -26H35V-5L0 2V16", dim(STEEL, 0.2), 5),
        handle(12, 30, GOLD),
        pad(-34, -38, 62, 25, 9, PURPLE, stroke_width=2),
        shine("M-24 -31H14"),
        turn=12,
    )


def wall():
    courses = ((-38, -12), (-25, 1), (-38, -12, 14), (-25, 1), (-38, -12, 14))
    return [
        pad(x, row * 15 - 37, 25, 14, 3, lit("#dd6a4d", (row + column) % 3 * 0.12))
        for row, course in enumerate(courses)
        for column, x in enumerate(course)
    ]


def window():
    return [
        solid("M-31 34V-10A31 31 0 0 1 31 -10V34Z", WOOD, rim=2),
        path("M-23 28V-10A23 23 0 0 1 23 -10V28Z", SKY, **edge(WOOD, 1.5)),
        shine("M-17 -8L-8 -19M7 20L17 8", 3),
        line("M0 -32V28M-22 0H22", CREAM, 4.5),
        pad(-38, 30, 76, 10, 4, lit(WOOD, 0.25)),
    ]


def plant():
    leaf = [solid("M0 0C-17 -14 -12 -38 0 -50C12 -38 17 -14 0 0Z", GREEN), line("M0 -2V-38", lit(GREEN, 0.5), 1.5)]
    fan = ((-55, 0.85), (55, 0.85), (-26, 1), (26, 1), (0, 1.1))
    return [[at(0, 12, leaf, turn=turn, scale=size) for turn, size in fan], at(0, 10, clay_pot(BLUE), scale=0.78)]


def bed():
    return [
        pad(-41, -28, 11, 60, 5, WOOD),
        pad(-31, 10, 66, 13, 2, dim(WOOD, 0.1)),
        pad(-30, -2, 62, 14, 4, CREAM),
        at(-18, -8, pad(-12, -7, 24, 14, 7, WHITE), turn=12),
        pad(-8, -10, 42, 27, 7, BLUE),
        pad(-10, -11, 11, 28, 4, lit(BLUE, 0.6)),
        pad(31, -12, 10, 44, 5, WOOD),
    ]


def curtain():
    drape = [
        solid("M3 -32H36V38H20Q20 22 27 12Q6 0 3 -32Z", CORAL, rim=2),
        line("M15 -28Q17 -6 29 8M27 -28L32 6M30 16L28 35", dim(CORAL, 0.25), 1.5),
        line("M26 12H36", GOLD, 5),
    ]
    return [rect(-30, -30, 60, 60, 2, SKY), mirrored(drape), pad(-42, -38, 84, 8, 4, GOLD)]


def frame():
    return [
        line("M-16 -26L0 -39L16 -26", dim(WOOD, 0.3), 2.5),
        pad(-39, -27, 78, 64, 5, GOLD, stroke_width=2),
        rect(-30, -18, 60, 46, 1, SKY, **edge(GOLD, 1.5)),
        circle(16, -6, 6, ball(GOLD)),
        path("M-29 27V16L-12 -6L4 14L14 6L29 20V27Z", ramp("#8fd67a", "#3f9d63")),
    ]


def sofa():
    half = [
        line("M29 22L31 30", dim(WOOD, 0.2), 6),
        pad(0, -26, 33, 34, 9, TEAL),
        circle(16, -12, 2, dim(TEAL, 0.35)),
        pad(0, 2, 30, 13, 5, lit(TEAL, 0.25)),
        pad(27, -8, 15, 31, 7, TEAL),
    ]
    return [pad(-32, 10, 64, 13, 3, dim(TEAL, 0.15)), mirrored(half)]


def flowerpot():
    flowers = ((-23, -15, PINK), (23, -15, PURPLE), (0, -28, RED))
    return [
        [line(f"M0 14Q{x / 3} {y / 2} {x} {y}", dim(GREEN, 0.15), 3.5) for x, y, _ in flowers],
        [at(x, y, blossom(colour, 0.95)) for x, y, colour in flowers],
        at(0, 8, clay_pot(), scale=0.82),
    ]


CHORES = (
    *(hammer, brush, box, cleanspray, add, toolbox, broom, paintroller),
    *(wall, window, plant, bed, curtain, frame, sofa, flowerpot),
)
