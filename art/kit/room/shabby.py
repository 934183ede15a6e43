"""Wear on the old surfaces, and the debris that the cleaning sweeps away."""

import random
from functools import partial

from ..colours import dim, lit
from ..groups import at, clipped
from ..paint import ball, edge, halo, stroke
from ..shapes import line, oval, pad, path, polar, poly, rect, shadow, solid, through
from .light import floor_shadow
from .materials import bricks, stripes
from .solids import Model, box, cutout, cylinder, decal, laid, lathe, prism, rod

GRIME = "#6b5240"
CARDBOARD = "#c9a06c"
OLD_WOOD = "#9a7554"
TIN = "#a9a6b4"


def _ragged(chance, radius, corners=14):
    return [polar(radius * chance.uniform(0.65, 1), i * 360 / corners) for i in range(corners)]


def _crack(chance):
    points = [(0, 0)]
    for _ in range(6):
        points.append((points[-1][0] + chance.randint(-14, 14), points[-1][1] + chance.randint(8, 20)))
    forks = "".join(f"M{x} {y}l{chance.randint(-22, 22)} 9l{chance.randint(-9, 9)} 12" for x, y in points[2:5:2])
    outline = through(points, closed=False) + forks
    return at(0, 0, at(1, 1, line(outline, "#e6dccb", 1.6)), line(outline, GRIME, 1.7), turn=chance.randint(-70, 70))


def _stain(chance):
    radius = chance.randint(50, 110)
    return oval(0, 0, radius, radius * chance.uniform(0.6, 1.1), halo(chance.choice((GRIME, "#6d7048")), 0.42))


def _hole(chance, backing):
    outline = [(x * 1.4, y) for x, y in _ragged(chance, chance.randint(26, 46))]
    rim = poly(outline, "none", **stroke("#dcd0bc", 7), opacity=0.6)
    return [
        rim,
        clipped(poly(outline, GRIME), at(-70, -50, backing(140, 100))),
        poly(outline, "none", **stroke(GRIME, 1.6)),
    ]


def worn(material, seed, masonry):
    """The material with stains, cracks, and holes that show bricks or else laths."""
    backing = bricks("#a8705a", mortar="#7d6458") if masonry else stripes("#54404a", "#7d6458", pitch=22)

    def cover(width, height):
        chance = random.Random(seed)
        spots = [(x, y) for x in range(0, int(width) - 80, 165) for y in range(30, int(height) - 120, 150)]
        marks = [_stain, _crack, partial(_hole, backing=backing), _stain, _crack, _stain, _crack]
        return [
            material(width, height),
            [
                at(x + chance.randint(30, 130), y + chance.randint(20, 90), chance.choice(marks)(chance))
                for x, y in spots
            ],
        ]

    return cover


def carton(size=70):
    half, tall = size / 2, size * 0.75
    markings = [
        rect(-6, -tall, 12, tall * 0.4, 0, lit(CARDBOARD, 0.4)),
        pad(half - 26, -20, 18, 12, 1, "#efe6d4"),
        line(f"M{10 - half} -8v-13m-4 4l4 -4l4 4", GRIME, 1.6),
    ]
    taped = laid(rect(-6, -half, 12, size, 0, lit(CARDBOARD, 0.5)), y=tall, body=box(size, (0, tall), size, CARDBOARD))
    return Model(floor_shadow(size, size), decal(markings, z=half, body=taped))


def cartons():
    return Model(carton(92).turned(14), carton(62).turned(-16).moved(4, 69, 0), carton(54).turned(-25).moved(88, 0, 30))


def rubbish_bags():
    sack = "M-34 -4C-50 -34 -26 -62 -7 -68L-15 -84L0 -78L14 -86L7 -68C30 -60 50 -30 35 -4Q0 6 -34 -4Z"

    def bag(colour):
        folds = line("M-5 -62Q-22 -46 -22 -24M5 -62Q16 -50 19 -34", lit(colour, 0.25), 2)
        return [solid(sack, colour, ball), folds, line("M-8 -68H8", "#d9b95c", 4)]

    return [shadow(14, 0, 66, 9), at(40, -4, bag("#66796a"), scale=0.8, turn=10), at(-10, 0, bag("#625d78"))]


def loose_boards():
    board = box(170, (0, 7), 22, OLD_WOOD)
    return Model(
        floor_shadow(140, 50), board.turned(16), board.turned(-24).moved(8, 7), board.turned(48).moved(-14, 14)
    )


def rubble():
    chance = random.Random(5)
    heap = solid("M-64 0Q-34 -12 -16 -27Q4 -36 22 -22Q42 -10 66 0Q0 12 -64 0Z", "#b5a797")
    spots = ((-38, -6), (-10, -22), (14, -12), (40, -3), (-14, 0), (70, 6), (-70, 7))
    lumps = [at(x, y, pad(-12, -6, 24, 12, 2, "#b0735c"), turn=chance.randint(-35, 35)) for x, y in spots]
    return [shadow(0, 2, 72, 9), heap, lumps]


def paint_tins(colour="#7fa6a3"):
    spill = laid(path("M10 0Q60 -26 86 4Q110 40 56 42Q0 50 10 0Z", colour, **edge(colour, 1)))
    tin = Model(cylinder(19, (0, 40), TIN, cap=colour), cutout(line("M-19 -32Q0 -2 19 -32", GRIME, 1.6), y=2, z=19))
    return Model(floor_shadow(80, 40), spill, tin, tin.moved(-42, 0, 16))


def bucket_and_mop():
    pail = lathe([(18, 0), (25, 46)], "#8397ad", cap="#5c5a58")
    return Model(floor_shadow(44, 44, 22), pail, rod([(0, 46, 0), (30, 190, -14)], 4, OLD_WOOD))


def stepladder():
    def flight(z):
        rails = [rod([(x * 32, 0, z), (x * 22, 215, 0)], 6, OLD_WOOD) for x in (-1, 1)]
        return rails, [box(60 - y / 11, (y, y + 5), 12, OLD_WOOD).moved(z=z - z * y / 215) for y in range(40, 210, 42)]

    return Model(floor_shadow(66, 90), flight(-45), flight(45), box(56, (212, 220), 26, OLD_WOOD)).turned(35)


def sheeted_chair():
    cloth = "#d8d2cc"
    drape = "M-70 0Q-72 -50 -64 -84Q-54 -92 -48 -90Q-52 -140 0 -138T48 -90Q56 -92 64 -84Q72 -50 74 0"
    drape += "Q50 8 34 0T0 3T-36 1T-70 0Z"
    folds = "M-48 -90Q-44 -60 -36 -56H36Q44 -60 48 -90M-36 -56Q-42 -26 -36 0M36 -56Q30 -26 34 0M0 -50V2M-14 -128l-6 50"
    return Model(floor_shadow(140, 60), decal(line(folds, dim(cloth, 0.2), 2), z=20, body=prism(drape, 40, cloth)))


def rusty_stove():
    enamel, rust = "#c4bba8", "#a8623c"
    face = [
        [oval(x, y, 24, 18, halo(rust, 0.8)) for x, y in ((-26, -24), (24, -100))],
        [oval(x, -112, 4.5, 4.5, ball(GRIME)) for x in (-32, -12, 30)],
        at(
            -40,
            -96,
            pad(0, 0, 80, 72, 4, enamel),
            pad(12, 20, 56, 36, 3, "#54404a"),
            line("M14 9h52", GRIME, 4),
            turn=6,
        ),
    ]
    rings = [oval(x, z, 14, 14, GRIME) for x in (-22, 22) for z in (-18, 18)]
    body = laid(rings, y=126, body=decal(face, z=40, body=box(96, (0, 126), 80, enamel, radius=4)))
    return Model(floor_shadow(96, 80), box(96, (126, 150), (-40, -34), enamel), body).turned(12)


def papers():
    sheet = [pad(-20, -27, 40, 54, 0, "#e9e0cc"), line("M-13 -16h26m-26 9h26m-26 9h26m-26 9h15", "#a09484", 2)]
    return laid([at(x, y, sheet, turn=turn) for x, y, turn in ((-40, 0, 25), (0, 14, -30), (56, -10, 70))])


def cobweb(size=90):
    """Hangs from a top left corner."""
    angles = (90, 112, 135, 158, 180)
    threads = "".join(through([(0, 0), polar(size, angle)], closed=False) for angle in angles)
    for share in (0.3, 0.58, 0.86):
        sags = ((*polar(size * share * 0.8, angle - 11), *polar(size * share, angle)) for angle in angles[1:])
        threads += f"M{size * share} 0" + "".join("Q%.1f %.1f %.1f %.1f" % sag for sag in sags)
    return line(threads, "#f4efe8", 1.3)
