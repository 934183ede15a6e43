"""Rugs for dressing rooms, centred on their origin."""

from .. import GOLD, around, at, circle, dim, edge, lit, oval, path, soft, star_path, stroke
from .finishes import IVORY


def scalloped_rug(width, depth, colour):
    petals = around(18, circle(0, -100, 20, soft(colour), **edge(colour, 1.2)))
    rings = [circle(0, 0, radius, lit(colour, tint)) for radius, tint in ((102, 0), (84, 0.7), (78, 0.25), (44, 0.5))]
    return at(0, 0, petals, rings, around(9, oval(0, -24, 7, 15, IVORY)), scale=(width / 240, depth / 240))


def sunburst_rug(width, depth, colour, thread=GOLD):
    """An octagon."""

    def octagon(radius, fill, **style):
        return at(0, 0, path(star_path(radius, radius, points=4), fill, **style), turn=22.5)

    ground = [octagon(108, soft(dim(colour, 0.12)), **edge(colour, 1)), octagon(94, soft(colour), **stroke(thread, 2))]
    rays = [path(star_path(80, 40, points=16), lit(colour, 0.3)), path(star_path(58, 24, points=8), thread)]
    return at(0, 0, ground, rays, around(32, circle(0, -82, 1.6, IVORY)), scale=(width / 200, depth / 200))
