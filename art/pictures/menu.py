"""Illustrations of the home pages and their popups, each 200 x 200: friends, rating, letter, stars and cottage.

wallpaper: a seamless tile, 240 x 240.
"""

from kit import BLUE, CREAM, GREEN, PURPLE, WHITE, Sheet, at, centred, circle, edge, line, pad, rect
from kit import shadow, shine, solid
from motifs import garden
from motifs.treasure import heart, star
from pictures.splash import wallpaper

sheet = Sheet("menu", frame=centred(200, 200))


def speech_bubble(colour, contents):
    outline = "M-36 -46H36Q56 -46 56 -26V16Q56 36 36 36H-6L-34 58V36Q-56 36 -56 16V-26Q-56 -46 -36 -46Z"
    return [solid(outline, colour, rim=2.5), shine("M-47 -12V-24Q-47 -37 -34 -37"), contents]


@sheet.picture()
def friends():
    dots = [circle(x, -5, 7, WHITE, **edge(BLUE, 1)) for x in (-24, 0, 24)]
    return [
        at(40, -42, speech_bubble(BLUE, dots), scale=0.9, turn=8),
        at(-26, 26, speech_bubble(CREAM, at(0, -4, heart(), scale=0.8)), scale=1.12, turn=-6),
    ]


@sheet.picture()
def rating():
    arc = [at(x, 62 - (80 - abs(x)) * 0.12, star(), scale=0.48, turn=x / 6) for x in (-76, 76, -39, 39, 0)]
    return [at(0, -32, speech_bubble(PURPLE, at(0, -4, heart(), scale=0.8)), scale=1.2), arc]


@sheet.picture()
def letter():
    writing = line("M-42 -52H42M-42 -34H42M-42 -16H16", "#a493bd", 5)
    return [
        shadow(0, 82, 78, 7, softness=4),
        solid("M-84 -14L0 -84L84 -14V70H-84Z", "#e8b878", rim=2.5),
        rect(-62, -76, 124, 120, 8, WHITE, **edge(CREAM, 2)),
        writing,
        solid("M-84 -14L0 40L84 -14V68Q84 80 72 80H-72Q-84 80 -84 68Z", "#ffe6c2", rim=2.5),
        line("M-80 76L-18 30M80 76L18 30", "#cfa579", 2.5),
        at(0, 40, heart(), scale=0.55),
    ]


@sheet.picture()
def stars():
    places = ((-56, 30, 0.95), (56, 30, 0.95), (0, -12, 1.65))
    return [at(x, y, star(), scale=size, turn=x / 4) for x, y, size in places]


@sheet.picture()
def cottage():
    return [pad(-96, 62, 192, 20, 10, GREEN), at(0, 68, garden.cottage(), scale=0.32)]


sheet.add("wallpaper", wallpaper("#27a3ad"), frame=centred(240, 240))
