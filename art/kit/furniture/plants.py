"""Plants, flowers and their pots, as drawings."""

import random

from .. import CREAM, GOLD, around, at, ball, barrel, circle, dim, edge, line, lit, mirrored, oval, path, polar, ramp
from .. import shadow, solid
from .finishes import IVORY, RATTAN, TERRACOTTA, WALNUT

GREENS = ("#2e8f5b", "#3fae62", "#63c56b")
STEM = "#3f9a58"


def pot(colour=TERRACOTTA, width=62, height=54, decoration=None):
    half, foot = width / 2, width * 0.38
    outline = f"M{-half} {-height}Q0 {half * .4 - height} {half} {-height}L{foot} -3Q0 {half * .25} {-foot} -3Z"
    return [
        oval(0, -height, half, half * 0.22, dim(WALNUT, 0.4), **edge(colour, 1.5)),
        solid(outline, colour, barrel, rim=1.2),
        decoration,
    ]


def zigzag_pot(colour=IVORY, band=TERRACOTTA):
    return pot(colour, decoration=line("M-26 -24l10 -10l11 11l10 -11l11 11l10 -10", band, 3.5))


def basket_pot():
    weave = "".join(f"M{-24 - y / 9} {-y}Q0 {9 - y} {24 + y / 9} {-y}" for y in range(10, 50, 8))
    return pot(RATTAN, decoration=line(weave, dim(RATTAN, 0.22), 3, stroke_dasharray="5 6"))


def leaf(length, breadth, colour):
    """Points up from the origin."""
    outline = f"M0 0C{-breadth} {-length * .2} {-breadth * .8} {-length * .75} 0 {-length}"
    outline += f"C{breadth * .8} {-length * .75} {breadth} {-length * .2} 0 0Z"
    blade = path(
        outline, ramp(lit(colour, 0.22), dim(colour, 0.16), across=True), **edge(colour, min(1.1, length / 30))
    )
    return [blade, length > 24 and line(f"M0 -2V{-length * .85}", lit(colour, 0.4), 1.2)]


def _split_leaf(colour):
    half = "M0 -4C-14 10 -34 0 -35 -16L-14 -16L-35 -23Q-35 -32 -31 -38L-11 -29"
    half += "L-27 -44Q-22 -52 -16 -56L-6 -42L-11 -59L0 -68Z"
    return [mirrored(solid(half, colour, rim=1)), line("M0 -4V-62", lit(colour, 0.4), 1.8)]


def _on_stalks(blade, stalks):
    """Each stalk is (angle, length); the later ones are nearer, and lighter."""

    def stalk(index, angle, length):
        x, y = polar(length, angle)
        colour = GREENS[index * len(GREENS) // len(stalks)]
        return line(
            f"M0 0Q{x * .2:.1f} {y * .7:.1f} {x:.1f} {y:.1f}", STEM, 2.8
        ), at(x, y, blade(colour), turn=angle * 1.5)

    return [stalk(index, *shape) for index, shape in enumerate(stalks)]


def _potted(foliage, container):
    return [shadow(0, 0, 38, 8), container, at(0, -52, foliage, scale=0.8)]


def monstera(container):
    return _potted(_on_stalks(_split_leaf, ((-20, 100), (18, 112), (-46, 56), (44, 62), (-2, 70), (14, 26))), container)


def paradise_plant(container):
    stalks = ((-24, 62), (23, 70), (-9, 100), (8, 88), (-30, 26), (30, 28), (0, 36))
    return _potted(_on_stalks(lambda colour: leaf(86, 28, colour), stalks), container)


def palm(container):
    def frond(colour):
        pairs = (
            at(0, -y, mirrored(at(0, 0, leaf(36 - y / 4, 5.5, colour), turn=58 - y / 2.4))) for y in range(0, 78, 10)
        )
        return [line("M0 0V-76", STEM, 2), pairs]

    return _potted(_on_stalks(frond, ((-16, 84), (15, 92), (-32, 48), (31, 54), (0, 100), (-4, 36))), container)


def bush(radius, seed, size=20, fruit=None):
    """A ball of leaves around the origin."""
    chance = random.Random(seed)

    def layer(colour, reach):
        angles = range(0, 360, max(14, round(360 * size / (9 * radius * reach))))
        blade = leaf(size, size * 0.42, colour)
        return [
            at(*polar(radius * reach * chance.uniform(0.6, 1), a), blade, turn=a + chance.randint(-35, 35))
            for a in angles
        ]

    crop = (at(*polar(radius * chance.uniform(0.35, 0.95), angle), fruit) for angle in range(10, 360, 45))
    return [circle(0, 0, radius * 0.85, dim(GREENS[0], 0.15)), map(layer, GREENS, (0.95, 0.62, 0.28)), fruit and crop]


def fruit_tree(container, colour=GOLD):
    fruit = oval(0, 0, 6, 7, ball(colour), **edge(colour, 0.8))
    return _potted([line("M0 0Q-6 -30 0 -70", WALNUT, 6), at(0, -116, bush(50, 2, fruit=fruit))], container)


def succulent(colour=CREAM):
    rosette = [at(0, -17, leaf(24 - abs(turn) / 9, 7, "#6fbf8f"), turn=turn) for turn in (-62, 62, -32, 32, 0)]
    return [pot(colour, 26, 18), rosette]


def herb(container_colour, seed, fruit=None):
    return [pot(container_colour, 28, 24), at(0, -37, bush(12, seed, size=11, fruit=fruit))]


def trailing_plant(colour=TERRACOTTA):
    def vine(x, length):
        leaves = (
            at(x, y, leaf(13, 7, GREENS[1 + y // 9 % 2]), turn=180 + 45 * (-1) ** (y // 9))
            for y in range(-22, length, 9)
        )
        return [line(f"M{x} -24V{length}", STEM, 1.3), leaves]

    return [herb(colour, 4), vine(-15, 36), vine(14, 16)]


def tulip(colour):
    return solid("M-7 -9L-3 -5L0 -11L3 -5L7 -9C11 8 -11 8 -7 -9Z", colour, ball, rim=0.9)


def daisy(colour, heart=WALNUT):
    return [around(11, oval(0, -8, 2.8, 5.4, colour, **edge(colour, 0.5))), circle(0, 0, 4.8, ball(heart))]


def peony(colour):
    petals = around(6, circle(0, -6, 5.4, ball(colour)))
    return [petals, at(0, 0, around(5, circle(0, -3, 3.6, ball(lit(colour, 0.3)))), turn=30), circle(0, 0, 1.8, GOLD)]


def bouquet(vase, *blooms):
    """Flowers that take turns, in a vase about 38 high."""
    heads = ((-12, 54), (14, 56), (-38, 42), (38, 44), (0, 38), (-24, 26), (26, 27))
    stems = [line("M0 0L%.1f %.1f" % polar(length, angle), STEM, 1.8) for angle, length in heads]
    leaves = [at(0, -2, leaf(32, 8, GREENS[1]), turn=turn) for turn in (-68, 68, -20, 22)]
    flowers = [
        at(*polar(length, angle), blooms[i % len(blooms)], turn=angle) for i, (angle, length) in enumerate(heads)
    ]
    return [at(0, -32, stems, leaves), vase, at(0, -32, flowers)]
