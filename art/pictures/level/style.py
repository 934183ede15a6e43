"""What the pictures of the board share.

A piece has a 70 x 70 face with its origin in the middle. A block also has a lid above it, which the row above covers.
A 2 x 2 piece has its origin where its four cells meet.
"""

from kit import HEART, INK, Sheet, WHITE, around, at, ball, circle, dim, edge, line, lit, mirrored, oval, path, ramp
from kit import rect, shine, solid, star_path, stroke

PIXELS_PER_UNIT = 70 / 1.2

STEEL = "#aab4d4"
WATER = "#4cc9f5"
FOLIAGE = "#4cb85a"
PEARL = "#f3ecfa"
BLUSH = "#ff7d92"

LEAF = "M0 0C-13 -8 -11 -24 0 -33C11 -24 13 -8 0 0Z"
DROP = "M0 -18C8 -7 13 -1 13 5A13 13 0 0 1 -13 5C-13 -1 -8 -7 0 -18Z"
SPARKLE = "M0 -10Q1.5 -1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5 -10 0Q-1.5 -1.5 0 -10Z"

# One for each of HUES, so that the board reads without colour.
EMBLEMS = (
    HEART,
    star_path(17, 8.5),
    "M-14 14C-18 -8 -4 -16 15 -15C17 4 8 18 -14 14Z",
    DROP,
    "M-9 -12H9L17 -3L0 16L-17 -3Z",
    "M0 -15A15 15 0 1 0 15 5A13 13 0 0 1 0 -15Z",
)


def board_sheet(folder, **defaults):
    return Sheet(folder, pixels_per_unit=PIXELS_PER_UNIT, **defaults)


def rounded(outline, colour):
    """A shape with its corners softened."""
    return path(outline, colour, **stroke(colour, 3))


def badge(hue, x, y, scale, colour=WHITE):
    """The small emblem by which a coloured obstacle shows its colour."""
    return at(x, y, rounded(EMBLEMS[hue], colour), scale=scale)


def block(colour, radius=14):
    """A glossy cube that fills its cell."""
    return [
        rect(-34, -47, 68, 60, radius, ramp(lit(colour, 0.55), colour), **edge(colour)),
        rect(-34, -35, 68, 70, radius, dim(colour, 0.28), **edge(colour)),
        rect(-32.5, -34, 65, 62, radius - 1, ramp(lit(colour, 0.28), colour, dim(colour, 0.03))),
        line(f"M{radius - 33} -32.5H{33 - radius}", lit(colour, 0.6), 1.5),
    ]


def tube(outline, colour, width):
    """A round bar, wire or handle."""
    return [
        line(outline, dim(colour, 0.5), width + 2.5),
        line(outline, colour, width),
        at(-width * 0.15, -width * 0.15, line(outline, lit(colour, 0.6), width * 0.3)),
    ]


def bead(x, y, radius, colour):
    return circle(x, y, radius, ball(colour), **edge(colour, min(1.5, radius / 4)))


def sparkle(x, y, scale=1, colour=WHITE):
    return at(x, y, path(SPARKLE, colour), scale=scale)


def crack(outline, colour):
    return [at(0.8, 1, line(outline, lit(colour, 0.7), 1.8)), line(outline, dim(colour, 0.6), 1.8)]


def leaf(x, y, turn, scale=1, colour=FOLIAGE):
    """A leaf whose stalk is at (x, y)."""
    veins = line("M0 -2V-26M0 -10L-5 -15M0 -15L5 -20", lit(colour, 0.5), 1.2)
    return at(x, y, solid(LEAF, colour), veins, turn=turn, scale=scale)


def daisy(x, y, scale, petals=WHITE, heart="#ffc229"):
    petal = oval(0, -6, 3.6, 5, petals, **edge(petals, 0.6))
    return at(x, y, around(6, petal), bead(0, 0, 3.4, heart), scale=scale)


def eye(x, y, radius=3):
    return [oval(x, y, radius, radius * 1.2, INK), circle(x - radius * 0.3, y - radius * 0.45, radius * 0.42, WHITE)]


def face(x, y, scale=1):
    """Two bright eyes, rosy cheeks and a smile."""
    cheeks = mirrored(oval(12, 4.5, 3.6, 2.3, BLUSH, opacity=0.7))
    return at(x, y, cheeks, eye(-7, -1, 2.6), eye(7, -1, 2.6), line("M-3.5 4Q0 8 3.5 4", INK, 1.6), scale=scale)


def bubble(x, y, radius, tint=WATER):
    """A small see-through bubble."""
    skin = circle(0, 0, 10, lit(tint, 0.5), fill_opacity=0.45, **stroke(lit(tint, 0.75), 1.8))
    return at(x, y, skin, shine("M-6 -1Q-5 -5 -1 -6", 2.2, opacity=0.95), scale=radius / 10)
