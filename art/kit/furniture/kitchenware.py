"""Pots, pans, crockery and food, as drawings that stand on their origin unless they say otherwise."""

from .. import CREAM, GOLD, INK, RED, WHITE, at, ball, barrel, circle, dim, edge, line, lit, mirrored, pad, rect
from .. import shine, solid, stroke
from .finishes import BRASS, COPPER, GLASS, IRON, OAK, STEEL, WALNUT

GLAZES = ("#f28c78", "#fff3dc", "#6fb8c8", "#f5c55a")
PRESERVES = ("#f2b84f", "#d9594f", "#8fbf5f", "#f3dfb8", "#a5673f")


def bowl(colour, radius=14):
    return solid(
        f"M{-radius} {-radius * .7}H{radius}Q{radius * .9} 0 0 0T{-radius} {-radius * .7}Z", colour, barrel, rim=0.9
    )


def mug(colour):
    return [line("M5 -12c9 0 9 9 0 9", dim(colour, 0.15), 2.2), pad(-7, -15, 14, 15, 3, colour, stroke_width=0.9)]


def crockery(index):
    """One of several small stacks, about 30 across."""
    colour = GLAZES[index % len(GLAZES)]
    plate = [circle(0, -13, 13, ball(CREAM), **edge(CREAM, 0.8)), circle(0, -13, 9, "none", **stroke(colour, 2.5))]
    bowls = [at(0, -y, bowl(colour)) for y in (10, 5, 0)]
    mugs = [at(-8, 0, mug(colour), scale=0.9), at(7, 0, mug(CREAM), scale=0.9)]
    return (bowls, plate, mugs)[index % 3]


def jars(count):
    def jar(index):
        tall = 24 + index * 7 % 12
        contents = rect(-8, 7 - tall, 16, tall - 9, 2, barrel(PRESERVES[index % len(PRESERVES)]))
        return [pad(-10, -tall, 20, tall, 4, GLASS, stroke_width=0.9), contents, pad(-9, -tall - 4, 18, 5, 2, OAK)]

    return [at((index - (count - 1) / 2) * 26, 0, jar(index)) for index in range(count)]


def casserole(colour):
    steam = line("M-6 -40q-6 -6 0 -12t0 -12M7 -40q-5 -5 0 -10t0 -9", WHITE, 2.4, opacity=0.7)
    body = solid("M-20 -22H20V-6Q20 0 14 0H-14Q-20 0 -20 -6Z", colour, barrel, rim=1.1)
    return [
        steam,
        line("M-26 -17H26", dim(colour, 0.25), 4),
        body,
        circle(0, -32, 3.4, BRASS),
        solid("M-22 -22Q0 -38 22 -22Z", colour, rim=1.1),
    ]


def kettle(colour):
    return [
        line("M-11 -22C-16 -46 16 -46 11 -22", IRON, 3),
        solid("M12 -16L25 -26L27 -22L16 -6Z", colour, rim=1),
        circle(0, -28, 2.6, IRON),
        solid("M-18 0C-22 -35 22 -35 18 0Z", colour, ball, rim=1.1),
    ]


def hung_pan(radius, colour=COPPER):
    """Hangs from the origin, like the other hung things."""
    pan = [
        circle(0, 0, radius, ball(colour), **edge(colour, 1)),
        circle(0, 0, radius - 4, "none", **stroke(lit(colour, 0.35), 1)),
    ]
    return [line("M0 2V20", IRON, 4), at(0, 16 + radius, pan)]


def ladle(colour=STEEL):
    return [line("M0 2V32", dim(colour, 0.25), 2.6), circle(0, 37, 7, ball(colour), **edge(colour, 0.9))]


def spatula(colour=OAK):
    return [
        line("M0 2V28", dim(colour, 0.15), 3),
        pad(-6, 26, 12, 18, 3, colour, stroke_width=0.9),
        line("M-2 31v8M2 31v8", dim(colour, 0.4), 1),
    ]


def whisk(colour=STEEL):
    return [line("M0 2V20", RED, 3.6), line("M0 20C-18 50 18 50 0 20C-7 50 7 50 0 20", dim(colour, 0.3), 1.2)]


def knife(length):
    return [
        solid(f"M-3 12H4V{length - 10}Q3 {length - 3} -3 {length}Z", STEEL, rim=0.8),
        pad(-3, -4, 5, 17, 2, IRON, stroke_width=0.8),
    ]


def rail(width, *things, colour=BRASS):
    """Things hung evenly from a rail at the origin."""
    hung = (at(width * ((i + 0.5) / len(things) - 0.5), 0, thing) for i, thing in enumerate(things))
    return [
        pad(-width / 2, -2.5, width, 5, 2, colour, stroke_width=0.9),
        mirrored(circle(width / 2, 0, 4, ball(colour))),
        hung,
    ]


def crock(colour):
    tools = (
        at(x, -62, at(0, 44, tool, scale=(1, -1)), turn=x)
        for x, tool in ((-11, spatula()), (12, whisk()), (0, ladle()))
    )
    return [at(0, 2, tools), solid("M-14 -28H14L12 0H-12Z", colour, barrel, rim=1.1), line("M-12 -19H12", WHITE, 2.5)]


def chopping_boards():
    round_board = [pad(8, -52, 8, 18, 3, WALNUT), circle(12, -19, 19, ball(WALNUT), **edge(WALNUT, 1))]
    return [round_board, pad(-13, -50, 8, 14, 3, OAK), pad(-23, -39, 28, 39, 5, OAK)]


def fruit_bowl(colour):
    fruits = ((-12, -17, RED), (12, -17, "#9ccf4f"), (0, -24, "#ff9a3c"), (1, -14, GOLD))
    return [[circle(x, y, 8, ball(hue), **edge(hue, 0.7)) for x, y, hue in fruits], bowl(colour, 22)]


def loaf():
    crust = solid("M-22 -4C-26 -26 26 -26 22 -4Z", "#dc9a52", ball, rim=1)
    return [pad(-30, -4, 60, 4, 2, WALNUT), crust, line("M-12 -11l5 -6M-2 -11l5 -7M8 -10l5 -6", CREAM, 2)]


def espresso_machine(colour):
    return [
        [at(x, -52, mug(CREAM), scale=0.6) for x in (-10, 6)],
        pad(-24, -52, 48, 52, 6, colour),
        rect(-19, -32, 38, 26, 2, dim(STEEL, 0.3)),
        pad(-8, -33, 16, 7, 2, STEEL),
        line("M-8 -28H-26", INK, 3),
        at(0, -6, mug(WHITE), scale=0.8),
        circle(0, -42, 5.5, WHITE, **edge(STEEL, 1.5)),
        line("M0 -42l3 -2", RED, 1),
        mirrored(circle(14, -42, 2.8, ball(STEEL))),
    ]


def filter_machine(colour):
    carafe = solid("M-12 -30H6Q16 -8 8 -7H-14Q-22 -8 -12 -30Z", GLASS, rim=1)
    coffee = solid("M-15 -19H9Q12 -9 7 -9H-13Q-18 -9 -15 -19Z", "#6b3f2c", rim=0)
    body = solid("M-20 0V-6H13V-38H-18V-52Q-18 -58 -12 -58H18Q24 -58 24 -52V0Z", colour)
    return [
        body,
        line("M-14 -27c-14 0 -12 14 -4 14", INK, 2.6),
        carafe,
        coffee,
        circle(16, -48, 2.4, RED),
        shine("M-12 -52H2", 2),
    ]


def lever_machine(metal=COPPER):
    return [
        line("M-2 -44L-27 -64", STEEL, 2.6),
        line("M-21 -59L-28 -65", WALNUT, 5.5),
        circle(9, -60, 3.5, ball(BRASS)),
        solid("M-3 -6V-44a12 13 0 0 1 24 0V-6Z", metal, barrel),
        pad(-19, -38, 18, 12, 3, BRASS),
        circle(9, -32, 5.5, WHITE, **edge(BRASS, 1.6)),
        pad(-24, -7, 49, 7, 3, BRASS),
        at(-13, -7, mug(WHITE), scale=0.75),
    ]
