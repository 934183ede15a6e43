"""Rugs to play on, seen from above."""

from .. import CREAM, WHITE, around, at, circle, dim, line, lit, oval, pad, path, poly, rect, soft, stroke
from .toys import CANDY, CORAL, MINT, SKY, SUN, toy_fish, toy_star


def rainbow_rug():
    """Round, with a border of pompoms."""
    rings = [circle(0, 0, 140 - index * 17, lit(colour, 0.3)) for index, colour in enumerate(CANDY)]
    rug = [around(36, circle(0, -143, 9, soft(CREAM))), rings, circle(0, 0, 55, CREAM), toy_star(40)]
    return at(0, 0, rug, scale=(1.65, 0.95))


def road_rug():
    road = "M-130 -88H130A60 60 0 0 1 190 -28V28A60 60 0 0 1 130 88"
    road += "H-130A60 60 0 0 1 -190 28V-28A60 60 0 0 1 -130 -88M-30 -88V88"

    def house(x, colour):
        return at(
            x,
            8,
            pad(-20, -10, 40, 38, 2, CREAM),
            poly([(-27, -8), (0, -42), (27, -8)], colour),
            rect(-6, 6, 12, 22, 2, colour),
        )

    return [
        rect(-232, -128, 464, 266, 26, dim(MINT, 0.35)),
        rect(-232, -132, 464, 264, 26, soft("#a9df95"), **stroke(SUN, 7)),
        line(road, "#9a94b4", 44),
        line(road, WHITE, 3.5, stroke_dasharray="14 16"),
        [house(x, colour) for x, colour in ((-136, CORAL), (-82, SKY), (26, SUN))],
        oval(110, 6, 42, 38, soft(SKY), **stroke(CREAM, 4)),
    ]


def pond_rug():
    shore = "M-226 0C-236 -110 -110 -146 -20 -124S226 -130 232 -10S110 146 10 124S-216 130 -226 0Z"
    lily = [
        path("M0 0L28 -10A30 30 0 1 0 28 12Z", soft(MINT)),
        around(6, oval(0, -9, 5, 8, "#ffc4d6")),
        circle(0, 0, 5, SUN),
    ]
    ripples = [
        at(0, 0, line(shore, WHITE, 4, stroke_dasharray="30 22", opacity=0.6), scale=scale) for scale in (0.86, 0.5)
    ]
    return [
        at(0, 6, path(shore, dim(SKY, 0.35))),
        path(shore, soft(lit(SKY, 0.25)), **stroke(CREAM, 9)),
        ripples,
        [at(x, y, lily) for x, y in ((-160, -30), (150, 60), (120, -70))],
        [at(x, y, toy_fish(colour), scale=1.4) for x, y, colour in ((50, 84, CORAL), (-90, -70, SUN), (-70, 40, SUN))],
    ]
