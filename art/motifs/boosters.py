"""The seven boosters, each about 84 across and centred on the origin."""

from kit import GOLD, GREEN, HUES, PINK, PURPLE, RED, WHITE, WOOD, around, at, ball, barrel, circle, clipped, dim
from kit import edge, line, lit, mirrored, oval, pad, path, ramp, rect, shine, soft, solid, stroke
from pictures.level import pieces

TERRACOTTA = "#e57f4f"


def rocket():
    return at(5, -5, pieces.rocket(), scale=1.16, turn=-45)


def bomb():
    return at(1, -1, pieces.bomb(), scale=1.12)


def pinwheel():
    def vane(colour):
        return [solid("M0 0V-42Q33 -36 25 -9Z", colour), path("M0 0V-41Q12 -22 10 -4Z", lit(colour, 0.6))]

    vanes = [at(0, 0, vane(colour), turn=60 * i) for i, colour in enumerate(HUES)]
    return [vanes, circle(0, 0, 9, ball(GOLD), **edge(GOLD))]


def hammer():
    return at(
        -5,
        7,
        rect(-6, -14, 12, 58, 6, barrel(WOOD), **edge(WOOD)),
        rect(-7.5, 22, 15, 23, 6, barrel(PURPLE), **edge(PURPLE)),
        pad(-28, -38, 56, 30, 6, RED, stroke_width=2),
        mirrored(pad(20, -41, 13, 36, 6, GOLD, stroke_width=2)),
        shine("M-14 -31H12"),
        turn=35,
        scale=0.93,
    )


def torpedo():
    """Points to the right."""
    teal = "#1fb8c4"
    hull = path("M-32 -7Q-14 -19 18 -19C52 -19 52 19 18 19Q-14 19 -32 7Z", ramp(lit(teal, 0.5), teal, dim(teal, 0.3)))
    return [
        solid("M-14 -12L-27 -28H-37L-32 0L-37 28H-27L-14 12Z", "#ff8a2b", rim=2),
        oval(-40, 0, 3.5, 14, soft(GOLD), **edge(GOLD, 1.5)),
        hull,
        clipped(hull, rect(24, -20, 24, 40, 0, soft(RED)), rect(18, -20, 7, 40, 0, soft(WHITE))),
        line("M-32 -7Q-14 -19 18 -19C52 -19 52 19 18 19Q-14 19 -32 7Z", dim(teal, 0.5), 2),
        [circle(x, 1, radius, ball("#d6f5ff"), **stroke(GOLD, 2.5)) for x, radius in ((-13, 4), (4, 6))],
        shine("M-12 -11Q8 -15 30 -11", 3),
    ]


def blossom(colour, size=1):
    petals = around(5, oval(0, -8, 6, 7.5, ball(colour), **edge(colour, 1)))
    return at(0, 0, petals, circle(0, 0, 4.5, ball(GOLD), **edge(GOLD, 1)), scale=size)


def clay_pot(colour=TERRACOTTA):
    return [
        solid("M-25 6H25L19 38Q18 42 13 42H-13Q-18 42 -19 38Z", colour, barrel, rim=2),
        line("M-17 29L-9 22L0 29L9 22L17 29", "#fff0d2", 3),
        rect(-30, -2, 60, 15, 5, barrel(colour), **edge(colour)),
    ]


def pot():
    return [
        mirrored(solid("M2 0Q6 -24 33 -22Q30 0 2 0Z", GREEN)),
        line("M0 0V-20", dim(GREEN, 0.2), 4),
        at(0, -24, blossom(PINK, 1.25)),
        clay_pot(),
    ]


def die():
    pips = zip(((-15, -17), (15, -17), (0, -2), (-15, 13), (15, 13)), HUES)
    return at(
        0,
        0,
        rect(-33, -33, 66, 68, 16, "#c4b2de", **edge("#c4b2de", 2.5)),
        rect(-31.5, -31.5, 63, 59, 14.5, ramp(WHITE, "#efe6f8")),
        [circle(x, y, 8, ball(colour), **edge(colour, 1)) for (x, y), colour in pips],
        turn=-14,
    )


BOOSTERS = {
    "rocket": rocket,
    "bomb": bomb,
    "pinwheel": pinwheel,
    "hammer": hammer,
    "torpedo": torpedo,
    "pot": pot,
    "random": die,
}
