"""Putting drawings together. Each function takes any number of drawings, or lists and generators of them."""

from .colours import SHADE
from .paint import blur
from .svg import define, element, join, number


def group(*parts, **style):
    return element("g", parts, **style)


def at(x, y, *parts, scale=1, turn=0, **style):
    """Scales (by one factor or an `(x, y)` pair), turns clockwise by degrees, then moves the origin to (x, y)."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({number(scale_x)} {number(scale_y)})"
    return group(parts, transform=transform, **style)


def scaled(scale, *drawings):
    """Each of the drawings, at another size."""
    return [at(0, 0, drawing, scale=scale) for drawing in drawings]


def flipped(*parts):
    return at(0, 0, parts, scale=(-1, 1))


def mirrored(*parts):
    """The drawing together with its reflection in the upright axis."""
    drawing = join(parts)
    return drawing + flipped(drawing)


def around(count, *parts):
    """Copies turned evenly about the origin."""
    drawing = join(parts)
    return join(at(0, 0, drawing, turn=360 * i / count) for i in range(count))


def row(pitch, *things):
    """Things side by side, centred on the origin."""
    return [at((i - (len(things) - 1) / 2) * pitch, 0, thing) for i, thing in enumerate(things)]


def clipped(shape, *parts):
    """Only what lies inside `shape`, which is one or more plain shapes (not a group)."""
    return group(parts, clip_path=define("clipPath", shape))


def masked(mask, *parts):
    """Shows the parts as far as the drawing `mask` is white."""
    return group(parts, mask=define("mask", mask))


def silhouette(colour, *parts):
    flood = element("feFlood", flood_color=colour)
    cut = element("feComposite", in2="SourceAlpha", operator="in")
    return group(parts, filter=define("filter", flood, cut, color_interpolation_filters="sRGB"))


def shadowed(*parts, offset=(0, 3), softness=2, opacity=0.35):
    """The drawing above its own drop shadow."""
    drawing = join(parts)
    return at(*offset, silhouette(SHADE, drawing), opacity=opacity, filter=blur(softness)) + drawing
