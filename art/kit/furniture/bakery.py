"""Cakes, and what a baker makes and sells them with, as drawings that stand on their origin."""

from .. import CREAM, GOLD, INK, RED, WHITE, at, ball, barrel, circle, dim, edge, line, lit, mirrored, oval, pad, path
from .. import ramp, rect, row, shine, solid, stroke
from .finishes import BRASS, GLASS, IRON, IVORY, OAK, STEEL
from .kitchenware import bowl, mug

CRUST, COCOA, ICING, PISTACHIO = "#e3a257", "#7d4a36", "#ff9fb8", "#a9d98a"
FLAVOURS = (ICING, PISTACHIO, "#ffd873", "#c3a6ec")


def _cherry(x, y):
    return circle(x, y, 2.6, ball(RED))


def cake(sponge, icing):
    drips = "M-17 -17Q-17 -22 -12 -22H12Q17 -22 17 -17v3" + "a2.83 4 0 0 1 -5.66 0" * 6 + "Z"
    tiers = [pad(-16, -20, 32, 20, 2, sponge, stroke_width=0.8), line("M-15 -6H15", CREAM, 2)]
    return [tiers, solid(drips, icing, rim=0.7), [_cherry(x, -24) for x in (-10, 0, 10)]]


def cupcake(icing):
    swirl = solid("M-8 -8Q-10 -14 -4 -15Q0 -22 4 -15Q10 -14 8 -8Z", icing, ball, rim=0.7)
    return [solid("M-5 0L-7 -9H7L5 0Z", CRUST, barrel, rim=0.7), swirl, _cherry(0, -19)]


def croissant():
    lobes = ((-12, -3, 4), (12, -3, 4), (-7, -6, 6), (7, -6, 6), (0, -8, 7.5))
    return [oval(x, y, size * 0.8, size, ball(CRUST), **edge(CRUST, 0.6)) for x, y, size in lobes]


def doughnut(icing):
    ring = [circle(0, -9, 6, "none", **stroke(colour, width)) for colour, width in ((CRUST, 7), (icing, 4.5))]
    return [ring, circle(0, -9, 6, "none", **stroke(WHITE, 1.3), stroke_dasharray="0.5 4")]


def macaron(colour):
    return [rect(-7, -8, 14, 8, 4, ball(colour), **edge(colour, 0.5)), line("M-6 -4H6", CREAM, 1.5)]


def cookie(colour=CRUST):
    chips = [circle(x, y, 1, COCOA) for x, y in ((-2, -7), (2.5, -5), (-1, -3))]
    return [circle(0, -5, 5.5, ball(colour), **edge(colour, 0.6)), chips]


def bread_basket():
    baguette = [pad(-4, -48, 8, 44, 4, CRUST, stroke_width=0.8), line("M-2 -38l4 -3M-2 -29l4 -3", CREAM, 1.4)]
    weave = line("M-14 -13H14M-13 -6H13", dim(OAK, 0.3), 2, stroke_dasharray="3 4")
    loaves = [at(turn / 3, 0, baguette, turn=turn) for turn in (-14, 14, 0)]
    return [loaves, solid("M-17 -19H17L13 0H-13Z", OAK, rim=1), weave]


def sourdough_starter():
    """A jar of it, risen over the rim."""
    bubbles = [circle(x, y, 1.7, dim(CREAM, 0.16)) for x, y in ((-6, -6), (5, -5), (7, -23), (-4, -25))]
    face = [mirrored(circle(4, -16, 1.3, INK)), line("M-3 -12q3 3 6 0", INK, 1)]
    dough = solid("M-13 -29C-18 -44 18 -44 13 -29q-2 7 -5 1H-4q-3 8 -6 0Z", CREAM, ball, rim=0.8)
    return [pad(-13, -31, 26, 31, 5, GLASS), rect(-10.5, -30, 21, 28, 4, barrel(CREAM)), bubbles, face, dough]


def _glass(outline):
    return path(outline, ramp((0, WHITE, 0.45), (1, GLASS, 0.2)), **stroke(dim(GLASS, 0.3), 1.1))


def cake_case(frame):
    outline = "M-56 -8V-52Q-56 -72 -36 -72H36Q56 -72 56 -52V-8Z"
    return [
        path(outline, ramp("#fff0c4", "#f3d2a8")),
        at(0, -9, row(35, cake(COCOA, CREAM), cake(CREAM, ICING), cake(CRUST, COCOA))),
        at(0, -43, line("M-55 1H55", WHITE, 2.5), row(19, *map(cupcake, (*FLAVOURS, CREAM)))),
        line(outline, frame, 3.5),
        shine("M-49 -48Q-49 -64 -34 -66", 2.5),
        pad(-60, -9, 120, 9, 2, frame),
    ]


def cake_domes(colour):
    def dome(stem, filling):
        foot = solid(f"M-13 0Q-2 -4 -3 {-stem}H-24v-4H24v4H3Q2 -4 13 0Z", colour, rim=1)
        cover = [_glass("M-22 0V-20C-22 -46 22 -46 22 -20V0Z"), circle(0, -43, 3.6, ball(BRASS))]
        return [foot, at(0, -stem - 4, filling, cover, shine("M-17 -20Q-16 -31 -8 -34", 2))]

    return row(39, dome(8, cake(COCOA, ICING)), dome(34, cake(CREAM, PISTACHIO)), dome(8, cake(CRUST, CREAM)))


def pastry_tiers(metal=BRASS):
    def tier(y, half, things):
        return at(0, y, things, solid(f"M{-half} 0H{half}l-6 4H{6 - half}Z", IVORY, rim=0.9))

    return [
        line("M0 0V-78m0 0c-12 -14 12 -14 0 0M-16 -1H16", metal, 3),
        tier(-9, 58, row(34, croissant(), cake(CREAM, ICING), croissant())),
        tier(-39, 44, row(20, *map(doughnut, (ICING, COCOA, PISTACHIO, CREAM)))),
        tier(-64, 28, row(16, *map(macaron, FLAVOURS[:3]))),
    ]


def stand_mixer(colour):
    return [
        solid("M-20 0V-5H8V-36H20V0Z", colour),
        line("M-8 -36V-20", dim(STEEL, 0.2), 3),
        solid("M-22 -25H6Q6 -5 -8 -5T-22 -25Z", STEEL, barrel, rim=1),
        solid("M-16 -50H10Q24 -50 23 -34H-16a8 8 0 0 1 0 -16Z", colour, ball, rim=1.1),
        line("M-22 -40H20", STEEL, 2),
        circle(13, -30, 2.6, ball(STEEL)),
    ]


def blender(colour):
    return [
        line("M11 -50c14 0 12 20 -2 20", dim(GLASS, 0.25), 3),
        solid("M-10 -44H10L7 -20H-7Z", ICING, barrel, rim=0),
        _glass("M-14 -55H13L8 -20H-8Z"),
        pad(-13, -59, 26, 5, 2, IRON),
        solid("M-15 0L-10 -21H10L15 0Z", colour, barrel, rim=1.1),
        circle(0, -10, 4.5, ball(CREAM)),
    ]


def crank_mixer(colour):
    wheel = [
        circle(0, 0, 10, ball(RED), **edge(RED, 1)),
        line("M0 0L15 -7", STEEL, 2.5),
        circle(15, -7, 3.5, ball(OAK)),
    ]
    beaters = mirrored(line("M2 -38V-28c9 10 -4 18 0 0", dim(STEEL, 0.3), 1.5))
    return [line("M18 -1V-54H0V-40M-18 -1H18", IRON, 3.5), beaters, at(0, -42, wheel), at(-1, -2, bowl(colour, 21))]


def cookie_jar(lid, round_bellied=False):
    outline = "M-9 0C-22 -8 -19 -24 -9 -29H9C19 -24 22 -8 9 0Z" if round_bellied else "M-13 0V-29H13V0Z"
    heap = ((-6, -1), (6, -1), (0, -8), (-6, -14), (6, -15))
    biscuits = [at(x, y, cookie(FLAVOURS[i % 4] if round_bellied else CRUST)) for i, (x, y) in enumerate(heap)]
    return [biscuits, _glass(outline), circle(0, -36, 3, ball(lid)), pad(-13, -34, 26, 6, 3, lid, stroke_width=0.9)]


def cookie_crock(colour):
    body = solid("M-12 0Q-19 -14 -12 -27H12Q19 -14 12 0Z", colour, barrel, rim=1)
    lid = [circle(0, -36, 3, ball(CREAM)), solid("M-14 -27Q0 -42 14 -27Z", CREAM, rim=1)]
    return [body, circle(0, -13, 9, CREAM), at(0, -8, cookie()), lid]


def teacup_stack(*colours):
    cup = [[line("M8 -9c9 -1 7 7 -2 6", dim(colour, 0.15), 1.8), at(0, -1, bowl(colour, 11))] for colour in colours]
    saucer = line("M-13 -1H13", dim(IVORY, 0.12), 2.4)
    return [at(0, -10 * i, saucer, one) for i, one in enumerate(cup)]


def mug_pyramid(*colours):
    return [at(x, y, mug(colour)) for (x, y), colour in zip(((-10, 0), (10, 0), (0, -15)), colours)]


def paper_cups(sleeve, count):
    cup = solid("M-6 0L-9 -22H9L6 0Z", IVORY, barrel, rim=0.8)
    band = [solid("M-7 -6L-8.5 -16H8.5L7 -6Z", sleeve, rim=0.6), circle(0, -11, 2.6, CREAM)]
    return [[at(0, -4 * i, cup) for i in reversed(range(count))], band]


def antique_register(metal=BRASS):
    keys = [circle(x, y, 2.2, CREAM, **edge(metal, 0.6)) for x in range(-14, 15, 7) for y in (-18, -25, -32)]
    return [
        line("M20 -24h8v-12", IRON, 2.5),
        solid("M-15 -38V-50Q0 -60 15 -50V-38Z", metal),
        [rect(x, -49, 8, 8, 1, CREAM) for x in (-9, 1)],
        solid("M-23 -11Q-23 -38 -15 -39H15Q23 -38 23 -11Z", metal, barrel),
        keys,
        pad(-26, -12, 52, 12, 2, COCOA),
        circle(0, -6, 2.5, GOLD),
    ]


def tablet_register(colour):
    buttons = [rect(-17 + i % 2 * 11, -44 + i // 2 * 11, 9, 9, 2, hue) for i, hue in enumerate(FLAVOURS)]
    return [
        pad(-4, -22, 8, 14, 1, STEEL),
        pad(-23, -50, 46, 32, 4, colour),
        rect(-20, -47, 40, 26, 2, ramp(WHITE, GLASS)),
        buttons,
        line("M8 -42h8m-8 5h8m-8 5h5", dim(GLASS, 0.4), 1.5),
        pad(-25, -10, 50, 10, 2, colour),
        line("M-6 -5H6", dim(colour, 0.4), 2),
    ]


def retro_register(colour):
    keys = [rect(x, y, 5, 4, 1, lit(colour, 0.8)) for x in range(-16, 6, 7) for y in (-18, -24, -30)]
    return [
        solid("M-16 -34V-48q0 -6 -5 -5H-8q4 0 4 5V-34Z", WHITE, rim=0.7),
        pad(8, -42, 5, 10, 1, STEEL),
        pad(0, -52, 23, 12, 3, IRON),
        line("M5 -46H19", "#9ff0c8", 3, stroke_dasharray="1 5"),
        solid("M-25 -10L-19 -35H19L25 -10Z", colour),
        keys,
        rect(12, -30, 6, 16, 2, RED),
        pad(-26, -11, 52, 11, 2, CREAM),
    ]
