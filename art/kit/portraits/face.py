"""The face. Its origin is the middle of the head, which is 166 wide and 195 high, turned a little to the right."""

from dataclasses import dataclass

from ..colours import INK, WHITE, dim, lit, mix
from ..groups import at, clipped
from ..paint import halo, ramp, stroke
from ..shapes import circle, line, oval, path
from .shading import feathered, flushed, modelled

MIDLINE = 12
LASH = "#3a1f35"

# Eyes are drawn with the nose on their left: the upper lid from inner to outer corner, then the lower lid back.
EYES = {
    "open": ("M-19 7C-19 -20 15 -24 21 1", "C17 17 -10 18 -19 7Z"),
    "smiling": ("M-19 8C-19 -20 16 -24 21 4", "C12 12 -8 13 -19 8Z"),
    "wide": ("M-19 5C-21 -28 19 -30 21 1", "C20 22 -15 23 -19 5Z"),
    "drooping": ("M-19 5C-16 -19 6 -12 22 5", "C15 18 -12 19 -19 5Z"),
    "narrow": ("M-19 5C-10 -7 8 -15 21 -6", "C21 17 -8 18 -19 6Z"),
    "shut": ("M-18 7C-12 -12 12 -13 21 4", None),
}
# The heights of a brow's inner end, arch and outer end.
BROWS = {
    "level": (-32, -43, -30),
    "raised": (-38, -52, -35),
    "high": (-45, -60, -39),
    "worried": (-41, -31, -22),
    "frowning": (-19, -31, -33),
}
# The line between the lips, or the outline of an open mouth.
MOUTHS = {
    "smile": "M-24 -3Q0 15 24 -4",
    "pout": "M-17 9Q0 -4 17 9",
    "wry": "M-12 6Q5 6 18 -1",
    "grin": "M-27 -5Q0 3 27 -6C20 24 -18 25 -27 -5Z",
    "laugh": "M-29 -7Q0 -1 29 -8C26 37 -24 38 -29 -7Z",
    "gasp": "M-12 9C-13 -9 13 -9 12 9C12 29 -12 29 -12 9Z",
    "scold": "M-22 14C-20 -7 20 -7 22 14Q20 19 0 16Q-20 19 -22 14Z",
}
CLOSED_LIPS = {
    "smile": "M-22 -2Q-10 0 -5 -1L0 1L5 -1Q10 0 22 -3C12 20 -12 20 -22 -2Z",
    "pout": "M-16 8Q-8 -4 -3 -3L0 -2L3 -3Q8 -4 16 8Q0 15 -16 8Z",
    "wry": "M-12 6Q-4 -2 0 -1L3 0L7 -3L17 -1Q8 20 -12 6Z",
}


@dataclass(frozen=True)
class Look:
    """Each pair gives the left and the right of the picture."""

    eyes: tuple
    brows: tuple
    mouth: str
    gaze: tuple = (2, -1)
    blush: float = 0.5


def outline(jaw):
    return f"M-82 -20C-82 -122 84 -122 84 -20C91 {36 + jaw} {60 + jaw} 94 12 97C{-42 - jaw} 95 -85 {46 + jaw} -82 -20Z"


def iris(colour):
    return [
        circle(0, 0, 13.5, ramp(dim(colour, 0.55), colour, lit(colour, 0.35)), **stroke(dim(colour, 0.6), 1.5)),
        circle(0, 0, 7, "#2a1630"),
        circle(-4.5, -5, 4, WHITE),
        circle(5, 5, 1.8, WHITE, opacity=0.8),
    ]


def eye(person, look, shape, side):
    upper, lower = EYES[shape]
    corner = " ".join(upper.split()[-2:])
    lashes = [line(upper, LASH, 4.6 if person.lips else 3.4)]
    if person.lips:
        lashes.append(path(f"M{corner}q6 -1 9 -8q-6 3 -13 0Z", LASH, **stroke(LASH, 1.5)))
    if not lower:
        return lashes
    white = path(upper + lower, WHITE, **stroke(flushed(person.skin, 0.4), 1.2))
    gaze_x, gaze_y = look.gaze
    return [
        at(0, -6, feathered(upper, flushed(person.skin, 0.3), 13, 0.5)),
        white,
        clipped(
            white,
            at(gaze_x * side, gaze_y, iris(person.eyes), scale=(side, 1)),
            line(upper, INK, 11, opacity=0.16),
        ),
        lashes,
    ]


def brow(person, shape):
    inner, arch, outer = BROWS[shape]
    colour = dim(person.hair, 0.3)
    wedge = f"M-16 {inner}Q5 {arch} 23 {outer}Q5 {arch + 5} -16 {inner + 3}Z"
    return path(wedge, colour, **stroke(colour, 2.5 if person.lips else 5.5))


def nose(person):
    width = 1 + person.jaw / 40
    return at(
        MIDLINE + 4,
        35,
        oval(0, -2, 12, 9, halo(flushed(person.skin, 0.35), 0.7)),
        line("M3 -17Q12 -3 8 2Q2 7 -7 3", flushed(person.skin, 0.42), 2.4),
        oval(0, -5, 3.5, 2.5, WHITE, opacity=0.4),
        scale=(width, 1),
    )


def mouth(person, shape):
    lips = MOUTHS[shape]
    colour = person.lips or flushed(person.skin, 0.45)
    if shape in CLOSED_LIPS:
        if not person.lips:
            return [line(lips, flushed(person.skin, 0.75), 3.2), line("M-6 16Q1 18 8 15", colour, 2.5, opacity=0.45)]
        return [path(CLOSED_LIPS[shape], colour, **stroke(colour, 2)), line(lips, dim(colour, 0.5), 2.2)]
    hollow = path(lips, "#6b1f3a")
    inside = [oval(2, 25, 17, 12, "#f2707a"), path("M-30 -12H30V0Q0 14 -30 0Z", WHITE)]
    return [line(lips, colour, 7 if person.lips else 4), hollow, clipped(hollow, inside)]


def ears(person):
    ear = [
        oval(0, 0, 14, 20, person.skin, **stroke(flushed(person.skin, 0.52), 2.2)),
        line("M2 -9Q-8 -9 -4 7", flushed(person.skin, 0.35), 2.5),
    ]
    return [at(-86, 14, ear, turn=-10), at(82, 14, ear, scale=(-0.8, 1), turn=10)]


def face(person, look, fringe):
    """`fringe` is the outline of the hair in front, which shades the forehead."""
    rouge = halo(mix(person.skin, "#ff4f6e", 0.6), look.blush * (1.5 if person.lips else 1))
    skin = modelled(
        outline(person.jaw),
        person.skin,
        oval(0, -14, 72, 70, halo(lit(person.skin, 0.4), 0.7)),
        oval(-42, 42, 32, 23, rouge),
        oval(64, 42, 26, 23, rouge),
        at(2, 3, feathered(fringe, flushed(person.skin, 0.4), 22, 0.7)),
        person.markings,
        shade=flushed,
    )
    sides = zip((-1, 1), (1, 0.9), look.eyes, look.brows)
    eyes = [
        at(MIDLINE + 37 * side, 4, eye(person, look, lids, side), brow(person, arch), scale=(side * width, 1))
        for side, width, lids, arch in sides
    ]
    return [ears(person), skin, eyes, at(MIDLINE + 1, 57, mouth(person, look.mouth)), nose(person)]
