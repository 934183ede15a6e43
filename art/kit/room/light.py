"""Light and shadow. They are left out of option icons and blueprints, and do not move a task's anchor."""

from ..colours import SHADE
from ..groups import group
from ..paint import blur, halo, ramp
from ..shapes import circle, poly, rect
from .solids import Model, Part, span

LAMPLIGHT = "#ffe9a8"


def lighting(*parts):
    return group(parts, **{"class": "lighting"})


def glow(x, y, radius, strength=0.75, colour=LAMPLIGHT):
    return lighting(circle(x, y, radius, halo(colour, strength)))


def light_cone(corners, strength=0.7, colour=LAMPLIGHT):
    """A shaft of light that fades downward."""
    return lighting(poly(corners, ramp((0, colour, strength), (1, colour, 0))))


def wall_shadow(x, y, width, height, radius=4):
    """What a rectangle that hangs on a wall casts on it."""
    return lighting(rect(x + 3, y + 5, width, height, radius, SHADE, opacity=0.28, filter=blur(4)))


def floor_shadow(xs, zs, radius=14):
    """The shadow under a Model's footprint."""
    (left, right), (back, front) = span(xs), span(zs)
    patch = rect(left - 4, back, right - left + 8, front - back + 8, radius, SHADE, opacity=0.36, filter=blur(5))
    return Model(Part(((left, right), (-1, 0), (back, front)), lambda place: place.level(lighting(patch))))
