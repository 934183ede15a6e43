"""Shapes. x runs right and y down; further keyword arguments become SVG attributes (`opacity=0.5`)."""

import math
from xml.sax.saxutils import escape

from .colours import SHADE, WHITE, dim
from .paint import blur, edge, soft, stroke
from .svg import element, number

HEART = "M0 16C-26 -2 -16 -22 0 -9C16 -22 26 -2 0 16Z"


def rect(x, y, width, height, radius, fill, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def oval(x, y, radius_x, radius_y, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return oval(x, y, radius, radius, fill, **style)


def path(outline, fill, **style):
    return element("path", d=outline, fill=fill, **style)


def line(outline, colour, width, **style):
    return path(outline, "none", **{**stroke(colour, width), **style})


def rimmed(outline, colour, width):
    """A line with a darker rim, for a rail, a pole or a frame."""
    return [line(outline, dim(colour, 0.4), width + 2.2), line(outline, colour, width)]


def through(points, closed=True):
    """The outline that joins points with straight lines."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + ("Z" if closed else "")


def poly(points, fill, **style):
    return path(through(points), fill, **style)


def polar(radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star_path(outer, inner, points=5):
    return through(polar(inner if i % 2 else outer, i * 180 / points) for i in range(points * 2))


def pad(x, y, width, height, radius, colour, **style):
    """A softly lit, rimmed rectangle."""
    return rect(x, y, width, height, radius, soft(colour), **{**edge(colour, 1.5), **style})


def solid(outline, colour, shading=soft, rim=1.5, **style):
    """A shaded, rimmed outline; `shading` is `soft`, `ball` or `barrel`."""
    return path(outline, shading(colour), **{**edge(colour, rim), **style})


def shine(outline, width=4, opacity=0.7):
    return line(outline, WHITE, width, opacity=opacity)


def shadow(x, y, radius_x, radius_y, opacity=0.35, softness=6):
    """The soft shadow under something that stands."""
    return oval(x, y, radius_x, radius_y, SHADE, opacity=opacity, filter=blur(softness))


def text(x, y, words, size, fill=WHITE, rim=None, anchor="middle"):
    """Lettering for the logo and for signs; everything that is translated is drawn by the game."""
    font = {"font_family": "Comfortaa", "font_weight": "bold", "font_size": size, "text_anchor": anchor}

    def lettering(colour, weight):
        return element("text", escape(str(words)), x=x, y=y, fill=colour, **font, **stroke(colour, weight))

    return (lettering(rim, size / 4.5) if rim else "") + lettering(fill, size / 30)
