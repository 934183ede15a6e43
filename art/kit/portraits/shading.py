"""Rounded shading for skin, hair and cloth."""

from ..colours import dim, lit, mix
from ..groups import at, clipped
from ..shapes import line, path


def flushed(skin, amount):
    """Skin in shade: redder than the plum of other shadows, which would look grey on a face."""
    return mix(skin, "#7e2436", amount)


def feathered(outline, colour, width, opacity):
    """A line with soft edges. Stacked strokes bake many times faster than a blur."""
    steps = 8
    return [line(outline, colour, width * (i + 1) / steps, opacity=opacity / steps) for i in range(steps)]


def modelled(outline, colour, *details, shade=dim):
    """A rimmed shape, lit from the upper left, with details cut to it."""
    shape = path(outline, colour)
    return [
        shape,
        clipped(
            shape,
            at(7, 8, feathered(outline, lit(colour, 0.3), 22, 0.45)),
            details,
            at(-5, -4, feathered(outline, shade(colour, 0.5), 32, 0.4)),
        ),
        line(outline, shade(colour, 0.52), 2.2),
    ]
