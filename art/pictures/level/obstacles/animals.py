"""obstacles/: the animals and their homes, one cell each unless said otherwise. N is a colour.

aquarium, fish       the bowl, and the fish that it sends
fish_pond, koi       the pond, and the fish in it
bird_house, bird     the house, and the bird that it sends
bird_cage_0..3       2 x 2: whole, bent, broken, and the freed parrot
cat_house_0..1, cat  closed, open, and the cat's head alone
duck_bubble, butterfly_N
toy_big              2 x 2: the teddy bear to bring to the bottom
"""

from kit import BLUE, CREAM, GOLD, GREEN, HEART, HUES, INK, ORANGE, RED, WHITE, WOOD, YELLOW, at, ball, circle, clipped
from kit import dim, edge, line, lit, mirrored, oval, pad, path, polar, ramp, shine, soft, solid, stroke
from pictures.level.style import BLUSH, WATER, badge, bead, board_sheet, bubble, daisy, eye, sparkle, tube

sheet = board_sheet("obstacles")

HOLLOW = ramp("#2c1a45", "#5c3a5c")


@sheet.picture()
def fish():
    return [
        solid("M-12 0Q-20 -16 -30 -14Q-24 0 -30 14Q-20 16 -12 0Z", lit(RED, 0.15)),
        solid("M-8 -12Q-2 -26 12 -14Z", lit(RED, 0.15)),
        oval(4, 0, 21, 16, ball(ORANGE), **edge(ORANGE, 1.5)),
        line("M-6 -12Q-1 0 -6 12", CREAM, 4),
        solid("M5 4Q-3 6 -1 14Q7 12 5 4Z", YELLOW, rim=1),
        circle(14, -4, 5.5, WHITE),
        eye(15, -4),
        line("M17 6Q20 7 23 4", INK, 1.4),
    ]


@sheet.picture()
def aquarium():
    bowl = "M-20 -27C-44 -8 -36 28 -16 34H16C36 28 44 -8 20 -27Z"
    inside = [
        path("M-40 -14Q-20 -20 0 -14T40 -14V40H-40Z", ramp(lit(WATER, 0.3), BLUE), **stroke("#e2faff", 2)),
        line("M-21 28Q-27 18 -21 12T-22 0M22 28Q27 20 22 13", GREEN, 3.5),
        oval(0, 34, 30, 9, soft("#ffe1a1")),
        at(1, 6, fish(), scale=0.68),
        bubble(20, -7, 3),
    ]
    return [
        path(bowl, "#d5f4ff", opacity=0.6),
        clipped(path(bowl, WHITE), inside),
        path(bowl, "none", **stroke("#dff7ff", 2.2)),
        pad(-24, -33, 48, 7, 3.5, "#dff7ff"),
        shine("M-28 2Q-28 -11 -20 -19", 3.5),
    ]


@sheet.picture()
def koi():
    body = "M24 -8C18 -22 -10 -14 -18 12C-6 0 24 8 24 -8Z"
    patches = [circle(14, -13, 7, RED), circle(-3, -3, 6, ORANGE)]
    return [
        solid("M-16 8Q-30 12 -29 22Q-20 18 -12 26Q-10 16 -16 8Z", ORANGE, rim=1),
        solid("M10 -14Q6 -25 -2 -22L3 -11ZM12 -1Q10 11 1 10L4 -2Z", lit(ORANGE, 0.3), rim=1),
        solid(body, WHITE, rim=1),
        clipped(path(body, WHITE), patches),
        eye(18, -5, 1.6),
    ]


@sheet.picture()
def fish_pond():
    pebbles = (
        at(*polar(29, turn), oval(0, 0, 9, 6.2, ball(colour), **edge(colour, 1.2)), turn=turn)
        for turn, colour in zip(range(0, 360, 30), ("#c9c0d6", "#e6d5bd", "#aaa5c2") * 4)
    )
    return [
        circle(0, 0, 29, ramp("#1489b0", "#4fdcd6")),
        line("M-16 -8Q-12 -17 -2 -18M4 18Q13 17 17 9", WHITE, 1.4, opacity=0.6),
        at(2, 0, koi(), scale=0.74),
        pebbles,
        solid("M19 20L30 15A12 11 0 1 1 23 10Z", GREEN),
        daisy(17, 21, 0.72, petals="#ffb3d4"),
    ]


@sheet.picture()
def bird(colour=BLUE):
    return [
        solid("M-14 4L-32 -6L-28 4L-31 11L-12 14Z", dim(colour, 0.15)),
        line("M-2 20V26M7 20V26", ORANGE, 2.4),
        solid("M4 -18Q-3 -28 4 -28Q7 -25 7 -22Q12 -28 14 -24L10 -17Z", colour, rim=1),
        solid("M20 -9L31 -4L20 1Z", GOLD),
        solid("M6 -20C26 -20 28 22 2 22C-14 22 -22 12 -18 2C-10 0 -12 -20 6 -20Z", colour, shading=ball),
        path("M21 3C20 14 13 21 2 20.5C2 8 10 2 21 3Z", soft("#fff0cf")),
        solid("M3 2C2 16 -12 16 -20 3Q-6 -4 3 2Z", dim(colour, 0.15), rim=1),
        oval(10, -1, 3.5, 2.2, BLUSH, opacity=0.8),
        eye(13, -8),
    ]


@sheet.picture()
def bird_house():
    wall = "#fbe3b4"
    return [
        solid("M0 -30L26 -8L20 30H-20L-26 -8Z", wall, rim=2),
        line("M-23 4H23M-22 17H22", dim(wall, 0.18), 1.2),
        circle(0, 3, 15, HOLLOW, **stroke(WOOD, 2.5)),
        clipped(circle(0, 3, 14, WHITE), bead(0, 8, 13, BLUE)),
        [eye(-5, 4, 2.1), eye(5, 4, 2.1), solid("M-3.5 8H3.5L0 14Z", GOLD, rim=0.8)],
        tube("M-30 -7L0 -31L30 -7", RED, 8),
        pad(-26, 28, 52, 7, 3, WOOD),
        bead(0, 23, 2.8, WOOD),
    ]


def bird_cage(stage):
    """Every hit bends or takes away bars; the last leaves only the parrot."""
    parrot = at(0, 12, bird(RED), solid("M2 3C0 14 -12 15 -19 4Q-6 -2 2 3Z", GREEN, rim=1), scale=1.35)
    if stage == 3:
        return [parrot, sparkle(42, -24, 1.1, GOLD), sparkle(-36, -20, 0.8, GOLD)]
    dome = "M-56 56V-4C-56 -72 56 -72 56 -4V56Z"
    middle_bars = (
        "M0 -55Q19 -46 19 -4V56",
        "M0 -55Q19 -46 19 -18Q40 14 19 44V56",
        "M0 -55Q17 -47 18 -28L24 -22M19 56V48L25 42",
    )
    outer_bar = "M0 -55Q39 -48 39 -4V56" if stage < 2 else "M0 -55Q39 -48 39 -18Q52 16 39 56"
    return [
        tube("M0 -56A6 6 0 1 1 0.1 -56", GOLD, 3),
        path(dome, ramp("#bdeeff", "#fff3d6"), opacity=0.5),
        tube("M-40 47H40", WOOD, 4),
        parrot,
        mirrored(tube(middle_bars[stage], GOLD, 2.6), tube(outer_bar, GOLD, 2.6)),
        stage == 0 and tube("M0 -55V56", GOLD, 2.6),
        tube(dome, GOLD, 4.5),
        tube("M-53 -20H53" if stage < 2 else "M-53 -20H-36M36 -20H53", GOLD, 3.5),
        bead(0, -55, 6, GOLD),
        pad(-65, 54, 130, 15, 6, "#2cb5ab"),
        [bead(x, 61.5, 2.6, GOLD) for x in range(-50, 51, 20)],
        stage == 0 and [tube("M-5 48V43A5 5 0 0 1 5 43V48", CREAM, 2.4), pad(-9, 47, 18, 15, 4, RED)],
    ]


@sheet.picture()
def cat():
    fur = "#ffa94d"
    return [
        mirrored(solid("M6 -17L22 -27L24 -4Z", fur), path("M12 -15L20 -21L21 -9Z", BLUSH)),
        oval(0, 2, 26, 21, ball(fur), **edge(fur, 1.5)),
        line("M0 -18V-11M-6 -17L-5 -12M6 -17L5 -12", dim(fur, 0.3), 2.2),
        oval(0, 11, 12, 9, CREAM),
        [eye(-11, 0, 3.8), eye(11, 0, 3.8)],
        path("M-3 5H3L0 9Z", BLUSH, **stroke(BLUSH, 1.5)),
        mirrored(line("M0 9Q2 15 7 11", INK, 1.3), line("M17 8L30 6M17 12L29 14", CREAM, 1.2)),
    ]


def cat_house(stage):
    felt = "#8f86e8"
    door = "M-22 30V8C-22 -20 22 -20 22 8V30Z"
    paw = [oval(0, 14, 7, 5.5, CREAM), mirrored(circle(3.5, 3.5, 3, CREAM), circle(9.5, 8, 2.7, CREAM))]
    return [
        mirrored(solid("M8 -24L29 -36L32 -6Z", felt, rim=2), path("M17 -23L26 -29L27 -15Z", "#ffb3d4")),
        solid("M-33 30V4C-33 -38 33 -38 33 4V30Z", felt, shading=ball, rim=2),
        shine("M-25 -8Q-21 -18 -12 -21", 3),
        path(door, HOLLOW if stage else soft("#f28fb1"), **stroke(CREAM, 2.5)),
        at(0, 10, cat(), scale=0.92) if stage else paw,
        pad(-35, 27, 70, 8, 4, "#ffd9a0"),
        stage and mirrored(oval(12, 28, 6.5, 4.5, CREAM, **edge(ORANGE, 1))),
    ]


@sheet.picture()
def duck_bubble():
    down = "#ffd633"
    return [
        solid("M-32 -2Q-20 8 -6 2H16C34 10 28 32 6 32H-10C-28 32 -34 14 -32 -2Z", down, shading=ball, rim=2),
        solid("M18 -14Q28 -12 34 -15Q35 -3 18 -4Z", ORANGE),
        bead(6, -12, 17, down),
        solid("M4 14C0 28 -18 26 -21 12Q-8 9 4 14Z", "#ffbb22", rim=1.2),
        oval(9, -6, 4, 2.6, BLUSH, opacity=0.7),
        eye(12, -15),
        shine("M-5 -16Q-3 -23 3 -24", 3),
        [bubble(x, y, radius) for x, y, radius in ((-23, -22, 9), (28, -28, 5.5), (-25, 29, 6), (24, 28, 7))],
    ]


def butterfly(hue):
    colour = HUES[hue]
    wings = [
        solid("M2 2C30 -2 34 26 20 30C8 33 2 18 2 2Z", dim(colour, 0.08), shading=ball, rim=2),
        solid("M2 2C2 -22 22 -34 31 -28C40 -18 32 8 2 2Z", colour, shading=ball, rim=2),
        badge(hue, 20, -13, 0.42, lit(colour, 0.88)),
        circle(17, 18, 4.2, lit(colour, 0.75)),
        line("M1 -16Q3 -27 8 -30", CREAM, 1.5),
        circle(8, -30, 2.2, CREAM),
    ]
    return [mirrored(wings), oval(0, 7, 4.5, 16, ball("#8a5a7a"), **edge(INK, 1)), bead(0, -12, 6, "#8a5a7a")]


@sheet.picture()
def toy_big():
    fur, patch = "#c98548", "#ffe2b8"

    def plush(x, y, radius_x, radius_y, turn=0):
        return at(x, y, oval(0, 0, radius_x, radius_y, ball(fur), **edge(fur)), turn=turn)

    return [
        mirrored(plush(33, -52, 16, 16), circle(33, -52, 9, soft(patch)), plush(44, 14, 13, 25, turn=-52)),
        plush(0, 30, 37, 36),
        oval(0, 35, 23, 23, soft(patch)),
        at(0, 35, solid(HEART, RED), scale=0.65),
        mirrored(plush(39, 49, 20, 20), oval(40, 53, 10, 9, patch), [circle(x, 39, 3, patch) for x in (32, 40, 48)]),
        plush(0, -28, 41, 34),
        oval(0, -16, 17, 13, soft(patch)),
        [eye(-17, -33, 4.6), eye(17, -33, 4.6), oval(0, -22, 6, 4.2, INK)],
        mirrored(line("M0 -19Q1 -9 8 -13", INK, 1.8), oval(27, -20, 6, 4, BLUSH, opacity=0.6)),
        mirrored(solid("M0 7L20 -1Q24 8 20 17Z", BLUE)),
        bead(0, 7, 5.5, BLUE),
    ]


for hue in range(len(HUES)):
    sheet.add(f"butterfly_{hue}", butterfly(hue))
for draw, count in ((bird_cage, 4), (cat_house, 2)):
    for stage in range(count):
        sheet.add(f"{draw.__name__}_{stage}", draw(stage))
