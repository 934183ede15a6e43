"""The lettered name of the game, under its cottage."""

import random

from kit import BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, at, dim, line, lit, ramp_between, shadowed, shine

from .garden import bush, cottage
from .treasure import heart, twinkle

WEIGHT = 37
BOWL = "M-37 -44A37 41 0 1 0 37 -44A37 41 0 1 0 -37 -44Z"
STEM = "M0 -146V-24Q0 -2 16 -2"

# The pen's path above the baseline, its highlight, the letter's place along the line, and its colour.
LETTERS = (
    ("M-44 -150V0M44 -150V0M-44 -72Q0 -82 44 -72", "M-50 -152V-112M38 -152V-124", -296, RED),
    (BOWL, "M-42 -56Q-36 -84 -12 -91", -164, ORANGE),
    (STEM, "M-6 -148V-108", -80, GOLD),
    (STEM, "M-6 -148V-108", -22, GREEN),
    ("M0 -82V-2", "M-6 -84V-58", 41, "#2fc4c0"),
    ("M-33 -84L0 -2L33 -84", "M-39 -85L-30 -62M28 -87L24 -77", 122, BLUE),
    (BOWL + "M39 -84V-2", "M-42 -56Q-36 -84 -12 -91", 231, PURPLE),
    ("M0 -84V-2M0 -44Q8 -88 46 -82", "M-6 -86V-64", 320, PINK),
)


def _along_arch(draw):
    return [at(x, x * x / 3200, draw(pen, glint, colour), turn=x / 42) for pen, glint, x, colour in LETTERS]


def _backing(colour, spread, drop):
    return at(0, drop, _along_arch(lambda pen, *_: line(pen, colour, WEIGHT + spread)))


def _letter(pen, glint, colour):
    face = ramp_between((0, -150), (0, 10), lit(colour, 0.5), lit(colour, 0.2), colour)
    return [
        [at(0, drop, line(pen, dim(colour, 0.45), WEIGHT + 5)) for drop in (0, 7)],
        at(0, 7, line(pen, dim(colour, 0.22), WEIGHT)),
        line(pen, lit(colour, 0.45), WEIGHT),
        at(0, 1.5, line(pen, face, WEIGHT - 3)),
        shine(glint, 7, 0.8),
    ]


def logo():
    chance = random.Random(5)
    garden = [at(x, y, bush(chance, blossoms=CREAM), scale=0.62) for x, y in ((-160, -112), (312, -76))]
    return at(
        0,
        108,
        at(184, -112, cottage(), scale=0.4, turn=4),
        garden,
        shadowed(_backing("#4d2a78", 62, 14), _backing("#7b49c2", 56, 5), offset=(0, 8), softness=6),
        line("M-250 -60Q0 -96 290 -52", "#7b49c2", 110),
        _backing("#e9c79a", 30, 8),
        _backing(CREAM, 30, 3),
        _along_arch(_letter),
        at(44, -132, heart(), scale=0.62, turn=10),
        [twinkle(x, y, size) for x, y, size in ((-352, -140, 20), (372, -70, 16), (-186, -92, 10))],
        scale=0.95,
    )
