"""The title and loading screens.

logo (820 x 400), background (1720 x 960), pattern (a seamless tile, 240 x 240), and three tips of 520 x 300:
tip_1 (big groups make bonus pieces), tip_2 (bonus pieces side by side combine), tip_3 (stars renovate rooms).
"""

import random

from kit import BLUE, CREAM, GOLD, HUES, PINK, PURPLE, RED, WHITE, Sheet, around, at, centred, circle, edge, halo
from kit import line, mirrored, oval, path, poly, ramp, rect, silhouette, soft, solid, stroke
from motifs import boosters, chores, garden
from motifs.logo import logo
from motifs.treasure import star, twinkle
from pictures.level import pieces
from pictures.level.style import EMBLEMS

sheet = Sheet("splash")

HORIZON = 130


def sky():
    clouds = ((-640, -280, 1.3), (-330, -370, 0.7), (470, -300, 1.1), (760, -170, 0.8))
    sunbeams = around(14, poly([(0, 0), (-110, -1300), (110, -1300)], WHITE, opacity=0.09))
    bird = mirrored(line("M0 0Q7 -11 17 -6", "#5b6aa8", 2.5))
    return [
        rect(-860, -480, 1720, 660, 0, ramp("#4fb0f2", "#a5e0fa", "#fff1cf")),
        at(0, 40, sunbeams, circle(0, 0, 560, halo("#fff8d8", 0.9))),
        [at(x, y, garden.cloud(), scale=size, opacity=0.92) for x, y, size in clouds],
        [at(x, y, bird) for x, y in ((690, -360), (735, -382), (760, -346))],
    ]


def countryside(chance):
    copse = [
        at(x, HORIZON + 34, garden.tree(chance, "#86cb8e"), scale=chance.uniform(0.26, 0.4))
        for x in (-820, -720, -470, -390, 380, 450, 720, 810)
    ]
    return [
        path("M-860 50Q-640 -70 -380 50T160 40T860 0V300H-860Z", ramp("#a9cfe6", "#d5efd8")),
        path("M-860 120Q-560 20 -240 120T420 90T860 100V300H-860Z", ramp("#b4e39a", "#84cf84")),
        copse,
        path("M-860 190Q0 110 860 190V480H-860Z", ramp("#a8e070", "#6cc25c", "#3f9d63")),
    ]


def garden_path():
    stones = [
        oval(x + side * (22 + row * 9), y, 19 + row * 8, 5 + row * 2.4, soft("#fff3dc"), **edge("#fff3dc", 0.8))
        for row, (x, y) in enumerate(((0, 276), (4, 298), (6, 326), (0, 361), (-14, 404), (-26, 455)))
        for side in (-1, 1)
    ]
    gravel = "M-66 258H66C120 330 120 400 150 480H-210C-150 390 -76 340 -66 258Z"
    return [path(gravel, ramp("#f0d3a0", "#e0b583"), **stroke("#7fb85a", 3)), stones]


def meadow(chance):
    """Grass and daisies on both sides of the path, larger towards the viewer."""
    spots = [(chance.choice((-1, 1)) * chance.uniform(200, 860), chance.uniform(280, 480)) for _ in range(150)]
    grass = line("M-7 0L-11 -9M0 0V-13M7 0L11 -9", "#3f9d58", 2, opacity=0.55)
    daisies = [garden.flower(0, 0, colour, 0.7) for colour in (WHITE, "#ffe680")]
    return [at(x, y, chance.choice((grass, grass, *daisies)), scale=y / 380) for x, y in spots]


def flower_beds(chance):
    tulips = [
        at(side * x, chance.uniform(488, 512) - x * 0.06, garden.tulip(colour), turn=chance.uniform(-9, 9), scale=1.2)
        for side in (-1, 1)
        for x, colour in zip(range(330, 680, 36), (RED, GOLD, PINK, PURPLE, CREAM) * 2)
    ]
    corners = ((-780, PINK), (790, CREAM))
    return [tulips, [at(x, 520, garden.bush(chance, "#3fa468", colour), scale=2.3) for x, colour in corners]]


@sheet.picture(frame=centred(1720, 960), scale=1.5)
def background():
    chance = random.Random(11)
    shrubs = ((-318, 1, PINK), (-140, 0.55, CREAM), (140, 0.55, CREAM), (322, 1, "#c9a6ff"))
    return [
        sky(),
        countryside(chance),
        mirrored(at(310, 246, garden.fence(20), scale=0.88)),
        garden_path(),
        meadow(chance),
        [circle(190 + i * 18, -160 - i * 28, 13 + i * 5, WHITE, opacity=0.7 - i * 0.15) for i in range(4)],
        at(0, 256, garden.cottage()),
        [at(x, 274, garden.bush(chance, blossoms=colour), scale=size) for x, size, colour in shrubs],
        at(-600, 310, garden.tree(chance, "#f79ac0", WHITE), scale=1.2),
        at(620, 300, garden.tree(chance), scale=1.25),
        flower_beds(chance),
    ]


def wallpaper(colour):
    """A seamless tile, 240 x 240."""
    motifs = ((-60, -60, chores.sofa), (60, -60, star), (-60, 60, chores.paintroller), (60, 60, chores.plant))
    shapes = [at(x, y, draw(), scale=0.72, turn=x * y / 300) for x, y, draw in motifs]
    dots = [twinkle(x, y, 8) for x in (-120, 0, 120) for y in (-120, 0, 120)]
    return [rect(-120, -120, 240, 240, 0, colour), at(0, 0, silhouette(WHITE, shapes, dots), opacity=0.1)]


def add_tip(name, before, after):
    """Shows that one thing leads to another."""
    arrow = solid("M-26 -11H0V-26L28 0L0 26V11H-26Z", GOLD, rim=2.5)
    glints = [twinkle(x, y, size, GOLD) for x, y, size in ((-66, -84, 14), (78, -60, 10), (-58, 100, 12))]
    result = [circle(0, 0, 112, halo("#ffe27a")), after, glints]
    sheet.add(name, at(-146, 0, before), at(4, 0, arrow), at(146, 0, result), frame=centred(520, 300))


def blue_group():
    hue = HUES.index(BLUE)
    tile = pieces.tile(BLUE, pieces.engraved(EMBLEMS[hue], BLUE))
    return [at(column * 70, row * 71 + 6, tile) for column, row in ((0, 1), (-1, 0), (0, 0), (1, 0), (0, -1))]


add_tip("tip_1", blue_group(), at(0, 0, boosters.rocket(), scale=2))
add_tip(
    "tip_2",
    [at(-48, -26, boosters.rocket(), scale=1.35), at(50, 26, boosters.bomb(), scale=1.3)],
    [around(4, at(0, -60, boosters.rocket(), scale=0.9, turn=-45)), twinkle(0, 0, 26, GOLD)],
)
add_tip(
    "tip_3",
    [at(x, y, star(), scale=size, turn=x / 4) for x, y, size in ((-58, 24, 1), (58, 24, 1), (0, -16, 1.5))],
    [
        at(-10, -56, chores.frame(), scale=0.85),
        at(-10, 30, chores.sofa(), scale=1.9),
        at(74, 52, chores.plant(), scale=0.9),
    ],
)
sheet.add("pattern", wallpaper("#7b52c4"), frame=centred(240, 240))
sheet.add("logo", logo(), frame=centred(820, 400))
