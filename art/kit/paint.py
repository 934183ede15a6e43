"""Fills, rims and filters."""

from .colours import dim, lit
from .svg import define, element


def _stops(stops):
    """A stop is a colour (spaced evenly), `(offset, colour)` or `(offset, colour, opacity)`."""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def ramp(*stops, across=False):
    """A gradient from top to bottom, or from left to right."""
    return define("linearGradient", _stops(stops), x2=int(across), y2=int(not across))


def ramp_between(start, end, *stops):
    """A gradient between two points of the drawing. Unlike `ramp`, it also paints level and upright lines."""
    (x1, y1), (x2, y2) = start, end
    return define("linearGradient", _stops(stops), x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits="userSpaceOnUse")


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def soft(colour):
    """A surface lit from above."""
    return ramp(lit(colour, 0.22), dim(colour, 0.12))


def ball(colour):
    """A round body lit from the upper left."""
    return radial(lit(colour, 0.5), colour, dim(colour, 0.45), centre=(0.35, 0.3), radius=0.8)


def barrel(colour):
    """An upright cylinder lit from the left."""
    return ramp((0, colour), (0.25, lit(colour, 0.45)), (0.55, colour), (1, dim(colour, 0.35)), across=True)


def halo(colour, opacity=1):
    """Light that fades to nothing at the shape's rim."""
    return radial((0, colour, opacity), (0.45, colour, opacity * 0.4), (1, colour, 0))


def stroke(colour, width):
    """Style for a round-cornered stroke: `rect(..., **stroke(GOLD, 3))`."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def edge(colour, width=2):
    """Style for the rim of a shape of the given colour: `rect(..., **edge(RED))`."""
    return stroke(dim(colour, 0.45), width)


def blur(radius):
    """A filter: `oval(..., filter=blur(4))`."""
    gaussian = element("feGaussianBlur", stdDeviation=radius)
    region = {"x": "-100%", "y": "-200%", "width": "300%", "height": "500%"}
    return define("filter", gaussian, color_interpolation_filters="sRGB", **region)
