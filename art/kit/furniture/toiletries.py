"""Bottles, towels and the other small comforts of a bathroom or a dressing table, as drawings."""

from .. import CREAM, GOLD, INK, at, ball, barrel, circle, dim, edge, line, lit, mirrored, oval, pad, path, rect, shadow
from .. import shine, solid
from .finishes import BRASS, IVORY


def perfume(colour):
    puffer = [line("M0 -25H8", BRASS, 1.6), oval(12, -23, 5, 4, ball("#f27f9f"))]
    flask = circle(0, -10, 10, ball(colour), **edge(colour, 0.9))
    return [puffer, pad(-3, -28, 6, 9, 1, BRASS, stroke_width=0.7), flask, shine("M-6 -11q0 -4 4 -5", 1.6)]


def flacon(colour, height=22):
    stopper = solid(f"M0 {-height}l-5 -6l5 -6l5 6Z", BRASS, rim=0.7)
    return [stopper, pad(-8, -height, 16, height, 3, colour, stroke_width=0.9), rect(-4.5, 6 - height, 9, 8, 1, CREAM)]


def pump_bottle(colour):
    body = solid("M-8 0V-20Q-8 -27 0 -27T8 -20V0Z", colour, barrel, rim=0.9)
    return [line("M0 -26V-35H-8", BRASS, 2.6), body, oval(0, -12, 4.5, 6, CREAM)]


def brush_cup(colour, tips):
    brush = [line("M0 -8V-28", dim(colour, 0.3), 2.2), oval(0, -32, 3.4, 5.5, ball(tips))]
    return [
        [at(0, 0, brush, turn=turn) for turn in (-14, 2, 16)],
        solid("M-7 0L-9 -18H9L7 0Z", colour, barrel, rim=0.9),
    ]


def lipstick(colour):
    return [solid("M-2.5 -10V-17L2.5 -21V-10Z", colour, rim=0.6), pad(-3.5, -11, 7, 11, 1, BRASS, stroke_width=0.7)]


def cream_jar(colour):
    return [pad(-9, -11, 18, 11, 4, colour, stroke_width=0.8), pad(-9, -15, 18, 5, 2, BRASS, stroke_width=0.7)]


def folded_towels(*colours):
    def towel(colour):
        return [pad(-21, -11, 42, 11, 5, colour, stroke_width=0.9), line("M-19 -5.5H12", dim(colour, 0.22), 1.2)]

    return [at(0, -10.5 * i, towel(colour)) for i, colour in enumerate(colours)]


def rolled_towels(*colours):
    def roll(colour):
        spiral = line("M0 0a2 2 0 0 1 4 0a4 4 0 0 1 -9 0a6.5 6.5 0 0 1 12 -3", dim(colour, 0.28), 1.2)
        return [circle(0, 0, 10, ball(lit(colour, 0.1)), **edge(colour, 0.9)), spiral]

    spots = ((-20, -10), (0, -10), (20, -10), (-10, -27), (10, -27))
    return [at(x, y, roll(colours[i % len(colours)])) for i, (x, y) in enumerate(spots)]


def draped_towel(colour, stripe):
    """Hangs over the edge of a shelf."""
    fringe = line("M-14 33H15", stripe, 6, stroke_dasharray="1.5 2", stroke_linecap="butt")
    return [fringe, pad(-16, -6, 32, 37, 4, colour, stroke_width=0.9), line("M-14 19H14M-14 24H14", stripe, 2)]


def slippers(colour, trim):
    """`trim` is a drawing for each toe."""
    slipper = [
        oval(0, -4, 25, 7, lit(colour, 0.55), **edge(colour, 1.1)),
        solid("M-25 -3C-24 -17 -4 -19 3 -13Q-1 -6 3 2Q-20 5 -25 -3Z", colour, ball, rim=1),
        at(-11, -13, trim),
    ]
    return [shadow(4, -2, 38, 7, softness=3), at(16, -9, slipper), at(-6, 0, slipper)]


def pompom(colour):
    return [circle(x, y, 4.6, ball(colour)) for x, y in ((-5, 1), (5, 0), (0, -4), (0, 2))]


def bow(colour):
    return [mirrored(solid("M0 0L10 -6Q13 0 10 6Z", colour, rim=0.7)), circle(0, 0, 2.6, ball(colour))]


def rabbit_ears(colour):
    ear = [oval(0, -9, 3.4, 9, colour, **edge(colour, 0.8)), oval(0, -8, 1.4, 6, "#ff9db0")]
    return [at(1, 0, ear, turn=4), at(6, 1, ear, turn=30), circle(-4, 5, 1.3, INK), circle(-12, 8, 2, "#f2708f")]


def bathrobe(colour, trim, sleeves="cuffed", motif=None):
    """Hangs from a hook at the origin. Sleeves: "cuffed", "kimono" and "feathered"."""
    gown = "M-10 16L-32 26L-25 78L-38 176Q0 186 38 176L25 78L32 26L10 16Z"
    wide = sleeves == "kimono"
    sleeve = solid("M30 25Q48 34 58 112Q44 126 26 116Z" if wide else "M30 25Q46 34 48 104L30 106L24 52Z", colour)
    feathers = [at(x, 180 - x * x / 300, pompom(trim)) for x in range(-33, 34, 11)]
    cuff = at(39, 105, pompom(trim), scale=1.4) if sleeves == "feathered" else line("M31 104L47 101", trim, 6)
    print_spots = ((-14, 50), (16, 60), (-18, 108), (20, 122), (-6, 140), (-24, 162), (18, 160))
    return [
        line("M0 0V10L-26 24M0 10L26 24", BRASS, 2.4),
        circle(0, 0, 5, ball(GOLD), **edge(GOLD, 1)),
        mirrored(sleeve, not wide and cuff),
        solid(gown, colour, barrel),
        motif and [at(x, y, motif) for x, y in print_spots],
        line("M8 82L12 180", dim(colour, 0.25), 1.4),
        line("M-10 18L3 58M10 18L-6 78", trim, 7),
        line("M-24 80H24M-4 80L-12 116M-2 80L4 110", trim, 5.5),
        sleeves == "feathered" and feathers,
    ]


def sketchbook(ink):
    """Propped open at a drawing of a gown."""
    gown = [circle(0, -29, 2.4, INK), path("M-4 -25H4L2 -19L9 -5H-9L-2 -19Z", ink)]
    coil = line("M-11 -36H12", INK, 3, stroke_dasharray="1 2.5", stroke_linecap="butt")
    return [pad(-14, -36, 28, 36, 2, IVORY, stroke_width=0.9), gown, coil]
