"""Views of the town, and windows with a shaped head. The origin is the middle of the bottom edge."""

from ..colours import CREAM, WHITE, dim, lit
from ..furniture.finishes import GLASS, IRON
from ..groups import at, clipped
from ..paint import ramp, soft
from ..shapes import circle, line, path, polar, poly, rect, rimmed, through
from .openings import blind, cloud, tree, window
from .solids import Model, decal

FACADES = ("#f7b9a4", "#fbe0a0", "#b4d8d0", "#d6bfe6")
STAINS = ("#ffc7d6", "#bfe8dc", "#ffe6a6", "#cdd4fa")


def _town_house(colour, height):
    panes = [rect(x, y, 10, 15, 4, ramp("#86b4d8", GLASS)) for x in (10, 32) for y in range(10 - height, -48, 25)]
    return [
        rect(0, -height, 52, height, 0, soft(colour)),
        poly([(-2, -height), (10, -height - 17), (42, -height - 17), (54, -height)], soft(dim(colour, 0.3))),
        panes,
        rect(7, -28, 38, 28, 0, soft(dim(GLASS, 0.15))),
        at(26, -34, blind(130, 36, dim(colour, 0.2), "scalloped"), scale=0.34),
    ]


def street(width, height):
    left = -int(width / 2)
    houses = (
        at(x, -26, _town_house(FACADES[i % 4], 100 + i * 25 % 50)) for i, x in enumerate(range(left - 12, -left, 52))
    )
    return [
        rect(left, -height, width, height, 0, ramp("#7ccaf5", "#e4f6ff", "#fff6dc")),
        cloud(width * 0.2, 26 - height, 0.8),
        houses,
        rect(left, -26, width, 26, 0, ramp("#eadccf", "#cbbcc0")),
        tree(width * 0.36, -12, "#6fbf73", 0.9),
        at(
            -width * 0.3,
            -10,
            line("M0 0V-84M-7 -98H7", IRON, 3),
            poly([(-4, -84), (4, -84), (7, -96), (-7, -96)], CREAM),
        ),
    ]


def bay(width, height):
    half = width / 2
    headland = f"M{-half} {-height * .36}v-22q{half * .5} -14 {half * 1.1} 22Z"
    return [
        rect(-half, -height, width, height, 0, ramp("#8fd0f7", "#ffe9ea", "#ffe2c4")),
        cloud(half * 0.4, -height * 0.62, 0.6),
        path(headland, soft("#a9c9b4")),
        rect(-half, -height * 0.36, width, height * 0.36, 0, ramp("#8fdbe2", "#45aed0")),
        line("M-30 -34h16M4 -22h24M-22 -12h14M18 -42h12", WHITE, 1.6, opacity=0.7),
    ]


def _head(shape, half):
    return {
        "round": f"M{-half} 0a{half} {half} 0 0 1 {2 * half} 0Z",
        "ogee": f"M{-half} 0C{-half} {-half * .8} -10 {-half * .6} 0 {-half * 1.1}"
        f"C10 {-half * .6} {half} {-half * .8} {half} 0Z",
        "stepped": f"M{-half} 0v{-half * .35}h{half * .3}v{-half * .3}h{half * .3}v{-half * .3}h{half * .8}"
        f"v{half * .3}h{half * .3}v{half * .3}h{half * .3}V0Z",
    }[shape]


def fanlit_window(width, height, colour, style, shape, view, rise=1):
    """A window under a stained fanlight, flattened by `rise`. Shapes: "round", "ogee" and "stepped"."""
    outline = _head(shape, width / 2 - 5)
    rays = [[(0, 0), polar(width, angle), polar(width, angle + 22.5)] for angle in (i * 22.5 - 90 for i in range(8))]
    glass = [
        [poly(ray, soft(STAINS[i % len(STAINS)])) for i, ray in enumerate(rays)],
        line("".join(map(through, rays)), colour, 2.5),
        circle(0, 0, width / 7, soft(lit(colour, 0.3))),
    ]
    fanlight = [clipped(path(outline, WHITE), glass), rimmed(outline, colour, 8.5)]
    return Model(decal(at(0, -height, fanlight, scale=(1, rise))), window(width, height, colour, style, view))
