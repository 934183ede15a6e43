"""What is worn on the head, in the face's coordinates."""

from ..colours import GOLD, WHITE, dim, lit
from ..groups import around, at, mirrored
from ..paint import ball, edge, ramp, stroke
from ..shapes import circle, line, oval, pad, path, rect, shine, solid, star_path
from .face import MIDLINE
from .shading import flushed, modelled


def _on_ears(*parts):
    return [at(x, 32, parts) for x in (-87, 85)]


def hoops():
    return _on_ears([oval(0, 13, 9, 13, "none", **style) for style in (edge(GOLD, 5), stroke(GOLD, 3))])


def studs(colour):
    return _on_ears(circle(0, 0, 6, ball(colour), **edge(colour, 1)))


def star_earrings():
    return _on_ears(line("M0 0V10", GOLD, 2), at(0, 19, solid(star_path(12, 6), GOLD)))


def glasses(colour, roundness=26):
    lens = rect(9, -21, 57, 50, roundness, ramp((0, WHITE, 0.25), (1, WHITE, 0.03)), **stroke(colour, 4))
    return [at(MIDLINE, 0, mirrored(lens), line("M-9 0Q0 -7 9 0", colour, 4)), line("M-55 -2L-82 -6", colour, 4)]


def freckles(skin):
    spots = ((-44, 32), (-33, 37), (-23, 32), (-40, 42), (48, 33), (58, 37), (67, 31))
    return [circle(x, y, 1.7, flushed(skin, 0.4)) for x, y in spots]


def wrinkles(skin):
    creases = "M-54 10l-9 3M-52 17l-7 6M-14 42Q-26 50 -24 62M42 42Q52 50 49 61M-38 26Q-26 31 -14 26M38 26Q50 31 60 26"
    return line(creases, flushed(skin, 0.3), 1.8, opacity=0.8)


def beard(colour):
    jawline = "M-90 6H-72Q-64 52 -28 52Q-12 38 14 44Q38 38 52 52Q78 48 80 6H100V120H-90Z"
    round_the_mouth = "M-20 58Q12 44 46 58Q44 84 13 84Q-18 84 -20 58Z"
    return path(jawline + round_the_mouth, colour, fill_rule="evenodd", opacity=0.62)


def moustache(colour):
    return at(MIDLINE + 3, 45, mirrored(solid("M0 -3C16 -14 30 4 46 -8C46 14 14 16 0 5Z", colour)))


def hair_flower(colour):
    petals = around(5, oval(0, -14, 11, 14, ball(colour), **edge(colour, 1.2)))
    return at(-70, -74, petals, circle(0, 0, 7, ball(GOLD), **edge(GOLD, 1)))


def headband(colour):
    return solid("M-92 -42C-76 -126 78 -128 94 -42L86 -34C62 -102 -58 -102 -84 -32Z", colour)


def raised_goggles(colour, glass):
    lens = [pad(5, -20, 54, 36, 17, colour), rect(11, -15, 42, 26, 13, ramp(lit(glass, 0.5), glass))]
    return at(MIDLINE - 4, -94, line("M-88 24Q0 -34 82 24", colour, 7), mirrored(lens, shine("M19 2l7 -7")))


def chef_hat():
    crown = "M-64 -96C-124 -120 -96 -186 -46 -172C-30 -204 36 -204 50 -172C102 -186 126 -120 68 -96Z"
    return [
        modelled(crown, WHITE, line("M-46 -172Q-46 -140 -34 -112M50 -172Q50 -140 38 -112M2 -160V-116", "#d6c9e0", 2.5)),
        modelled("M-74 -62L-70 -104Q2 -124 74 -104L78 -62Q2 -84 -74 -62Z", WHITE),
    ]


def sun_hat(band):
    straw = "#f3cf86"
    weave = line("M-128 -64Q0 -118 128 -70", dim(straw, 0.2), 2, stroke_dasharray="6 6")
    return [
        modelled("M-146 -56C-130 -128 130 -134 146 -62C130 -40 90 -74 2 -72C-80 -70 -126 -32 -146 -56Z", straw, weave),
        modelled("M-76 -94C-92 -200 80 -200 78 -96Q0 -112 -76 -94Z", straw),
        solid("M-76 -92L-74 -116Q0 -134 76 -118L78 -94Q0 -110 -76 -92Z", band),
    ]


def beret(colour):
    crown = "M-92 -62C-146 -92 -84 -160 6 -154C74 -152 112 -116 80 -92Q-10 -108 -92 -62Z"
    return [line("M-10 -152L-14 -168", dim(colour, 0.2), 7), modelled(crown, colour)]


def headphones(colour):
    cups = [pad(x, -18, 28, 62, 14, colour, stroke_width=2) for x in (-108, 80)]
    return [line("M-96 -10C-116 -170 116 -170 96 -10", dim(colour, 0.35), 11), cups]
