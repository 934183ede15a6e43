"""backgrounds/: 1720 x 960 around the middle of the screen, calm where the board lies.

meadow, seaside, sunset_town, autumn, snow, night_garden, blossom_lake, canyon
"""

from random import Random

from kit import BLUE, CREAM, GOLD, HUES, ORANGE, PINK, PURPLE, RED, WHITE, at, ball, circle, flipped, halo, line, lit
from kit import mirrored, oval, path, ramp, rect, silhouette, soft, solid, star_path
from pictures.level.scenery import BOTTOM, LEFT, RIGHT, Ridge, SNOW, TOP, VIEW, WINDOW_LIGHT, bush, cactus, cloud, fence
from pictures.level.scenery import fir, garland, hot_air_balloon, house, lantern, lighthouse, mesa, mountain, palm
from pictures.level.scenery import parasol, pumpkin, ripples, sailboat, scatter, sky, snowman, street_lamp, strewn, sun
from pictures.level.scenery import toadstool, tree, tuft, wild_flower, windmill
from pictures.level.style import FOLIAGE, bead, board_sheet, daisy, leaf, rounded, sparkle

sheet = board_sheet("backgrounds", frame=VIEW, scale=1)


@sheet.picture()
def meadow():
    chance = Random(1)
    far, middle, near = Ridge(50, 34, 900, 1), Ridge(140, 40, 1300, 4), Ridge(260, 26, 1500, 0.6)
    plants = [tuft("#3f9d5a"), tuft("#8fd873"), tuft("#58b860"), *map(wild_flower, (WHITE, PINK, "#fff0a0"))]
    return [
        sky("#4db4f2", "#a9e2fa", "#f4fbe9", "#f4fbe9"),
        sun(-440, -300, 44),
        [cloud(-640, -270, 1), cloud(-170, -340, 0.7), cloud(540, -280, 1.15), cloud(330, -120, 0.55)],
        [mountain(-520, 90, 0.85, "#8fb4e3"), mountain(-200, 90, 0.6, "#9fc2ea"), mountain(620, 90, 0.7, "#9fc2ea")],
        at(410, -210, hot_air_balloon(RED), scale=0.62),
        far.land("#b9e6a6", "#7fc795"),
        far.wood(chance, 34, [tree("#8fd08f"), fir("#7fc49a")], scale=0.2),
        middle.land("#a6df78", "#56b56a"),
        middle.stand(420, windmill(), 0.68),
        middle.stand(-420, house(CREAM, "#e0695f"), 0.75),
        middle.stand(-530, tree("#62bd5c"), 0.5),
        near.land("#86d464", "#35995e"),
        near.stand(-700, tree("#4cb85a", fruit=bead(0, 0, 6.5, RED)), 1.75),
        near.stand(700, tree("#58bf55", fruit=bead(0, 0, 6.5, GOLD)), 1.5),
        [at(-640, 330, fence(9)), at(400, 335, fence(9))],
        strewn(chance, 190, 300, plants),
        [at(-620, 395, bush("#3aa85a", PINK), scale=1.3), at(610, 400, bush("#3aa85a", WHITE), scale=1.4)],
    ]


@sheet.picture()
def seaside():
    chance = Random(2)
    shore = Ridge(215, 20, 800, 2)
    starfish = at(0, 0, rounded(star_path(16, 7), "#ff8f70"), circle(0, 0, 3, CREAM), scale=(1, 0.7))
    shell = [solid("M0 4L-13 -6Q0 -24 13 -6Z", "#ffd9e0", rim=0.8), line("M0 3V-13M0 3L-7 -10M0 3L7 -10", PINK, 0.8)]
    pebble = oval(0, 0, 5, 2.5, "#dfb47f")
    gull = mirrored(line("M0 0Q10 -14 24 -8", WHITE, 3.5))
    return [
        sky("#38aef5", "#9fe3fb", "#fff8e0", "#fff8e0"),
        sun(430, -280, 48),
        [cloud(-420, -290, 0.9), cloud(120, -350, 0.7), cloud(660, -130, 0.9), cloud(-560, -40, 0.7)],
        [at(x, y, gull, scale=size) for x, y, size in ((380, -170, 1), (440, -140, 0.7), (-380, -200, 0.8))],
        rect(LEFT, 0, 1720, 260, 0, ramp("#2a93dd", "#35c4e0", "#9cf2dc")),
        ripples(chance, 120, 8, 190),
        path("M330 46Q370 -6 450 -10Q560 -20 620 14Q700 20 740 46Z", ramp("#8fd67a", "#c9b08f")),
        at(440, 6, lighthouse(), scale=0.62),
        [at(-410, 90, sailboat(GOLD), scale=0.8), at(-120, 30, sailboat(PINK), scale=0.35)],
        at(0, -16, line(shore.crest(), WHITE, 22, opacity=0.45), line(shore.crest(), WHITE, 5)),
        shore.land("#ffeab8", "#f0c083"),
        line(shore.crest(), "#e8c896", 12, opacity=0.6),
        strewn(chance, 80, 260, [starfish, shell, pebble, pebble, pebble, pebble]),
        [at(-680, 330, palm(), scale=1.7), at(720, 300, flipped(palm()), scale=1.35)],
        at(470, 330, parasol(RED), scale=0.85),
        at(-450, 310, bead(0, 0, 26, BLUE), oval(0, 0, 15, 26, ball(CREAM)), oval(0, 0, 6, 26, ball(RED)), turn=30),
    ]


@sheet.picture()
def sunset_town():
    chance = Random(3)
    hill = Ridge(110, 40, 1100, 1.5)
    walls = ("#ffc98f", "#f79a94", "#b9a0e0", "#ffe3b8", "#8fcfc9")
    distant = [silhouette("#b9709f", house(CREAM, CREAM, storeys)) for storeys in (1, 2, 3)]
    terrace = (
        at(x, 270, house(walls[i % 5], "#8a4a72", chance.randint(2, 3) + abs(x) // 560, WINDOW_LIGHT), scale=1.15)
        for i, x in enumerate(range(-804, 860, 134))
    )
    flags = [path("M-15 0H15L0 36Z", soft(colour)) for colour in HUES * 2]
    cobbles = (
        rect(x + row % 2 * 32, 290 + row * 24, 57, 18, 8, "#c99aae", opacity=chance.uniform(0.15, 0.5))
        for row in range(8)
        for x in range(LEFT - 32, RIGHT, 64)
    )
    return [
        sky("#6558c2", "#e57fae", "#ffc08a", "#ffe9a8", "#ffe9a8"),
        sun(400, -90, 66, "#ffe9a0"),
        [cloud(*place, "#ffc9c0", "#dd86b4") for place in ((-520, -250, 1.1), (60, -320, 0.8), (600, -220, 0.9))],
        hill.wood(chance, 46, distant, scale=0.55),
        hill.land("#b9709f", "#8a5596"),
        terrace,
        rect(LEFT, 268, 1720, 212, 0, ramp("#a8749c", "#5f4380")),
        rect(LEFT, 266, 1720, 16, 0, soft("#e8b9b0")),
        cobbles,
        mirrored(garland((150, TOP), (RIGHT, -320), flags), at(400, 345, street_lamp())),
        mirrored(at(610, 380, bush("#4f9a6a", PINK), scale=1.2)),
    ]


@sheet.picture()
def autumn():
    chance = Random(4)
    far, middle, near = Ridge(40, 40, 1000, 3), Ridge(150, 34, 1200, 0.4), Ridge(262, 22, 1400, 3)
    colours = ("#f2802e", "#e0533f", "#f7b733")
    fallen = [leaf(0, 0, turn, 0.7, colour) for colour in colours for turn in (-75, 60, 110)]
    return [
        sky("#7fc0e8", "#fbe8c4", "#ffd9a0", "#ffd9a0"),
        sun(-400, -190, 52),
        [cloud(*place, belly="#f7dcc9") for place in ((-560, -300, 0.9), (420, -290, 1), (-40, -350, 0.6))],
        far.land("#e8c094", "#d99a78"),
        far.wood(chance, 60, [tree(lit(colour, 0.4)) for colour in colours], scale=0.28),
        middle.land("#e3c063", "#c98a48"),
        middle.wood(chance, 16, [*map(tree, colours), fir("#5f9460")], scale=0.55),
        middle.stand(420, house("#d9604f", CREAM, glass=WINDOW_LIGHT), 0.95),
        near.land("#c9b84f", "#9a6a3f"),
        [near.stand(-680, tree(colours[1]), 2.1), near.stand(700, tree(colours[0]), 2)],
        at(-600, 315, fence(8)),
        strewn(chance, 170, 290, [*fallen, tuft("#8f8a3c"), tuft("#d9c45f")]),
        [at(440, 335, pumpkin(), scale=1.1), at(520, 352, pumpkin(), scale=0.75)],
        [at(-440, 350, toadstool(), scale=1.1), at(-400, 356, toadstool(), scale=0.7)],
        [at(x, y, chance.choice(fallen), turn=x) for x, y in scatter(chance, 34, TOP, 220)],
    ]


@sheet.picture()
def snow():
    chance = Random(5)
    far, middle, near = Ridge(80, 26, 900), Ridge(170, 32, 1300, 4), Ridge(275, 24, 1100, 1)
    pine = fir("#2f8a80", snowy=True)
    peaks = ((-760, 1.2), (-60, 1), (760, 1.1), (-430, 1.45), (430, 1.3))
    return [
        sky("#5f8fe3", "#b9d4fa", "#ffe6ec", "#ffe6ec"),
        sun(560, -280, 36),
        [cloud(-600, -290, 0.9), cloud(260, -320, 0.8)],
        [mountain(x, 130, size, "#8798d9") for x, size in peaks],
        far.land("#eaf0ff", "#b9c9f0"),
        far.wood(chance, 60, [fir("#7fa8c9", snowy=True)], scale=0.3),
        middle.land(SNOW, "#b4c6f0"),
        middle.wood(chance, 12, [pine], scale=0.6),
        middle.stand(420, house("#b9704f", WHITE, glass=WINDOW_LIGHT), 0.95),
        near.land(WHITE, "#bccdf5"),
        [near.stand(x, pine, size) for x, size in ((-780, 1.7), (-630, 2.3), (790, 1.6), (640, 2))],
        strewn(chance, 60, 300, [sparkle(0, 0, 0.6), oval(0, 0, 34, 5, halo("#9fb4e8", 0.7))]),
        at(-400, 345, snowman(), scale=0.85),
        [circle(x, y, chance.uniform(1.5, 5), WHITE, opacity=0.8) for x, y in scatter(chance, 240, TOP, BOTTOM)],
    ]


@sheet.picture()
def night_garden():
    chance = Random(6)
    far, middle, near = Ridge(70, 36, 1000, 2), Ridge(170, 22, 1300, 5), Ridge(268, 18, 1200)
    craters = (circle(x, y, size, "#e8dcb8", opacity=0.6) for x, y, size in ((-16, -12, 10), (18, 8, 7), (-4, 24, 6)))
    lanterns = [lantern(colour) for colour in (ORANGE, PINK, GOLD) * 2]
    firefly = [circle(0, 0, 15, halo("#f4ff9a", 0.8)), circle(0, 0, 2.2, "#fdffd9")]
    plants = [tuft("#1f6068"), tuft("#3f948a"), tuft("#2a7875"), wild_flower("#c9c0ff"), wild_flower("#9fe0ff")]
    return [
        sky("#1f1c5c", "#41399a", "#9a6fc0", "#9a6fc0"),
        [sparkle(x, y, chance.uniform(0.15, 0.6), CREAM) for x, y in scatter(chance, 190, TOP, 30)],
        at(410, -160, circle(0, 0, 230, halo("#d9d0ff", 0.6)), circle(0, 0, 50, ramp(WHITE, "#fff0c4")), craters),
        [cloud(*place, "#8478cf", "#5a4faa") for place in ((520, -110, 0.8), (-440, -120, 0.9))],
        far.land("#544fa3", "#36407f"),
        far.wood(chance, 44, [fir("#46509a")], scale=0.36),
        middle.land("#38668f", "#234a70"),
        middle.stand(420, house("#9a8fcf", "#4b3a82", 2, WINDOW_LIGHT), 0.85),
        [middle.stand(x, bush("#2f7080"), 0.8) for x in (-560, -420, -280, 280, 550)],
        near.land("#33868a", "#1c3f5f"),
        [near.stand(-710, tree("#2c7a7f"), 2.1), near.stand(730, tree("#2c7a7f"), 1.9)],
        at(-400, 320, street_lamp()),
        strewn(chance, 150, 295, plants),
        mirrored(at(590, 385, bush("#256f75", "#e0c4ff"), scale=1.3), garland((150, TOP), (RIGHT, -340), lanterns)),
        [at(x, y, firefly) for x, y in scatter(chance, 50, 40, 420)],
    ]


@sheet.picture()
def blossom_lake():
    chance = Random(7)
    far, bank = Ridge(50, 16, 700, 1), Ridge(300, 26, 1280, 1.57)
    cherry = tree("#ffa3c8", fruit=daisy(0, 0, 0.8))
    bloom = at(-6, -5, daisy(0, 0, 1.3, petals="#ffd0e3"), scale=(1, 0.7))
    lily = [path("M0 0L30 -7A34 12 0 1 0 33 3Z", soft(FOLIAGE)), bloom]
    petal = oval(0, 0, 7, 3.6, soft("#ffd0e3"))
    return [
        sky("#86c4f7", "#e0e3fb", "#ffe6ec", "#ffe6ec"),
        sun(-420, -250, 42),
        [cloud(*place, belly="#f0dcf5") for place in ((-560, -200, 0.9), (480, -300, 1), (-60, -340, 0.7))],
        [mountain(430, 80, 1.1, "#a39fe0"), mountain(-440, 80, 0.7, "#b4b0e8")],
        far.land("#b9e3ad", "#7fc4a0", depth=60),
        far.wood(chance, 56, [tree("#ffc4dc"), tree("#f7b0d4"), tree("#a8dba0")], scale=0.26),
        rect(LEFT, 96, 1720, 300, 0, ramp("#c9ecf7", "#6fc4e8", "#4fa3dc")),
        [oval(x, 108, 70, 16, halo("#ffb9d8", 0.8)) for x in range(LEFT, RIGHT, 95)],
        ripples(chance, 90, 104, 300),
        at(410, 165, sailboat(PINK), scale=0.6),
        [at(x, y, lily) for x, y in ((-420, 200), (-480, 240), (-370, 255), (390, 245), (470, 220))],
        bank.land("#9cdc78", "#44a565"),
        [bank.stand(-690, cherry, 2.1), bank.stand(700, cherry, 2.2)],
        strewn(chance, 130, 335, [tuft("#4aa860"), tuft("#a5e383"), petal, wild_flower(WHITE)]),
        [at(x, y, petal, turn=x) for x, y in scatter(chance, 70, TOP, 300)],
    ]


@sheet.picture()
def canyon():
    chance = Random(8)
    far, middle, near = Ridge(100, 10, 900), Ridge(180, 26, 1100, 2), Ridge(275, 24, 1400, 5)
    rock = solid("M-18 0L-12 -14L4 -18L16 -9L19 0Z", "#cf8462", rim=0.6)
    dune_line = line("M-30 0Q0 -8 30 0", "#d9925a", 2, opacity=0.6)
    balloons = ((420, -230, 1, "#2cc2b4"), (-420, -280, 0.7, RED), (570, -310, 0.45, PURPLE))
    return [
        sky("#49b4d9", "#bfe8e0", "#ffe0a8", "#ffc890"),
        sun(-540, -190, 54),
        [cloud(*place, belly="#fbe3d0") for place in ((-160, -330, 0.8), (620, -160, 0.8), (-700, -320, 0.7))],
        [at(x, 115, mesa("#e3a8a0"), scale=size) for x, size in ((-330, 0.6), (40, 0.5), (330, 0.7))],
        [at(x, y, hot_air_balloon(colour), scale=size) for x, y, size, colour in balloons],
        far.land("#f7cf9a", "#eaa875"),
        [at(-600, 205, mesa("#dd7a55"), scale=1.35), at(620, 205, flipped(mesa("#dd7a55")), scale=1.2)],
        middle.land("#fbcd88", "#e39a5f"),
        middle.wood(chance, 12, [cactus()], scale=0.35),
        near.land("#ffd98f", "#dd8a52"),
        strewn(chance, 90, 305, [rock, dune_line, dune_line, tuft("#a8a850")]),
        [at(-610, 350, cactus(), scale=1.6), at(420, 335, cactus()), at(620, 370, cactus(), scale=1.35)],
    ]
