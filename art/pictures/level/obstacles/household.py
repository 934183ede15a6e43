"""obstacles/: things from the house, one cell each. N is a colour; stages count from 0, as placed.

balloon, balloon_N, balloon_pump, hand_wash, fighter_jet
lamp_0..1, light_chain_0..1   unlit, lit
ring_box_0..1                 closed, open
pot_0..2                      whole, cracked, broken
honey_0..1                    sealed, opened
flower_bud, flower_N          before and after the first hit
toy_small                     the potted sunflower to bring to the bottom
"""

from kit import BLUE, CREAM, GOLD, HUES, INK, ORANGE, PINK, RED, WHITE, WOOD, around, at, ball, barrel, circle, clipped
from kit import dim, edge, halo, line, lit, mirrored, oval, pad, path, ramp, rect, shine, soft, solid, star_path, stroke
from pictures.level.style import DROP, FOLIAGE, PEARL, STEEL, badge, bead, board_sheet, bubble, crack, face, leaf
from pictures.level.style import sparkle, tube

sheet = board_sheet("obstacles")

TEAL = "#2cc2b4"
LAMPLIGHT = "#ffe066"


def balloon(colour):
    return [
        solid("M0 24L-6 33Q0 35 6 33Z", dim(colour, 0.15)),
        solid("M0 28C-42 13 -34 -34 0 -34C34 -34 42 13 0 28Z", colour, shading=ball, rim=2),
        line("M22 -2Q19 13 7 20", lit(colour, 0.45), 2.2, opacity=0.7),
        shine("M-19 -11Q-17 -22 -7 -26", 5, opacity=0.8),
        circle(-20, -3, 2, WHITE, opacity=0.7),
    ]


@sheet.picture()
def balloon_pump():
    return [
        tube("M-6 25C14 38 22 26 19 6", "#8b7bd0", 4),
        at(19, -14, balloon(PINK), scale=0.56),
        pad(14, 2, 10, 9, 2, GOLD),
        tube("M-16 -10V-28", STEEL, 4),
        tube("M-29 -30H-3", RED, 7),
        rect(-27, -13, 22, 42, 4, barrel(TEAL), **edge(TEAL)),
        pad(-29, -17, 26, 7, 3, GOLD),
        pad(-33, 26, 34, 8, 3, GOLD),
        circle(-16, 7, 7.5, CREAM, **stroke(GOLD, 2.2)),
        line("M-16 8L-13 3", RED, 1.8),
    ]


@sheet.picture()
def hand_wash():
    soap = "#62dcc0"
    return [
        tube("M0 -16V-28", PEARL, 5),
        solid("M11 -27V-32Q11 -35 7 -35H-14Q-25 -34 -25 -24H-19Q-18 -28 -13 -27Z", PEARL),
        solid("M-9 -13C-20 -11 -23 -4 -23 6V26Q-23 34 -15 34H15Q23 34 23 26V6C23 -4 20 -11 9 -13Z", soap, barrel, 2),
        pad(-10, -20, 20, 9, 3, PINK),
        oval(0, 12, 14, 14, soft(WHITE), **edge(soap, 1)),
        at(0, 13, solid(DROP, PINK), scale=0.55),
        shine("M-18 8Q-19 -3 -13 -7", 2.5),
        [bubble(x, y, radius, PINK) for x, y, radius in ((25, -20, 8), (29, -5, 4.5), (-28, -13, 5), (-26, 27, 7))],
    ]


@sheet.picture()
def fighter_jet():
    paint = "#7fb069"
    wing = [solid("M5 -12L35 10V20L5 14ZM4 20L17 31V35L3 31Z", paint), solid("M29 5.5L35 10V20L29 19Z", GOLD)]
    hull = "M0 -39C8 -28 9 -10 8 10L5 31H-5L-8 10C-9 -10 -8 -28 0 -39Z"
    return at(
        0,
        0,
        solid("M-4 30Q0 46 4 30Z", ORANGE, rim=0),
        mirrored(wing, at(18, 9, path(star_path(5, 2.3), WHITE))),
        solid(hull, lit(paint, 0.25), shading=barrel),
        solid("M0 -39Q4 -33 5.5 -27H-5.5Q-4 -33 0 -39Z", GOLD),
        oval(0, -11, 4.5, 10, ball(BLUE), **edge(BLUE, 1.2)),
        tube("M0 15V30", paint, 2),
        turn=45,
    )


def lamp(stage):
    cloth = LAMPLIGHT if stage else "#b9a6dd"
    return [
        stage and circle(0, -10, 46, halo(LAMPLIGHT, 0.9)),
        stage and path("M-26 0H26L35 28H-35Z", ramp((0, LAMPLIGHT, 0.75), (1, LAMPLIGHT, 0))),
        line("M17 0V12", GOLD, 1.5),
        bead(17, 14, 2.6, GOLD),
        tube("M0 0V10", GOLD, 4),
        solid("M-5 6C-20 14 -15 27 -7 30H7C15 27 20 14 5 6Z", TEAL, shading=ball),
        pad(-15, 28, 30, 6, 3, GOLD),
        [bead(x, 2, 3, CREAM) for x in range(-25, 26, 10)],
        solid("M-15 -33Q0 -36 15 -33L29 -2Q0 3 -29 -2Z", cloth, shading=barrel, rim=2),
        mirrored(line("M3 -33L6 -1M10 -32L18 -2", dim(cloth, 0.18), 1.2)),
    ]


def light_chain(stage):
    glass = LAMPLIGHT if stage else "#8f94cf"
    star = star_path(27, 15)
    bulb = [
        path(star, "none", **stroke(dim(glass, 0.4), 8)),
        path(star, ball(glass), **stroke(lit(glass, 0.25), 4.5)),
        face(0, 1, 0.85) if stage else mirrored(line("M3 0Q6.5 4 10 0", INK, 1.7)),
        shine("M-5 -11L-1 -19", 2.5),
    ]
    return [
        stage and circle(0, 5, 45, halo(LAMPLIGHT)),
        tube("M-35 -23Q-16 -22 0 -30Q16 -22 35 -23", FOLIAGE, 2.5),
        at(0, 7, bulb),
        pad(-6, -32, 12, 13, 3, dim(FOLIAGE, 0.15)),
        stage and [sparkle(25, -12, 0.5), sparkle(-27, 20, 0.4)],
    ]


def ring_box(stage):
    velvet = "#c92f62"
    closed = [
        solid("M-30 8V-4C-30 -30 30 -30 30 -4V8Z", velvet, shading=ball, rim=2),
        shine("M-22 -7Q-19 -16 -8 -18", 3.5, opacity=0.5),
        circle(0, -4, 5.5, "none", **stroke(GOLD, 2.2)),
        sparkle(0, -12, 0.55, CREAM),
    ]
    opened = [
        pad(-27, -35, 54, 44, 15, velvet),
        rect(-21, -29, 42, 36, 11, ramp(dim("#ffc9d9", 0.2), "#ffe9ef")),
        oval(0, 6, 28, 6, dim(velvet, 0.35)),
        tube("M0 -12A10 10 0 1 0 0.1 -12", GOLD, 3.5),
        solid("M-6 -26H6L11 -20L0 -9L-11 -20Z", "#a8ecff", rim=1.2),
        line("M-10 -20H10M-4 -20L0 -10L4 -20", WHITE, 1),
        sparkle(12, -26, 0.75),
    ]
    return [
        opened if stage else closed,
        solid("M-30 8H30V20Q30 33 17 33H-17Q-30 33 -30 20Z", dim(velvet, 0.08), rim=2),
        pad(-32, 6, 64, 6, 3, GOLD),
        pad(-5, 6, 10, 13, 4, GOLD),
    ]


def pot(stage):
    clay = "#e0794a"
    belly = "C42 2 26 28 14 34H-14C-26 28 -42 2 "
    outline = f"M24 -9{belly}-24 -9L-15 -2L-9 -12L0 1L8 -8L15 -3Z" if stage == 2 else f"M-12 -28H12V-19{belly}-12 -19Z"
    band = [
        path("M-35 2Q0 10 35 2V15Q0 23 -35 15Z", soft(TEAL)),
        line("M-28 8L-21 14L-14 9L-7 16L0 10L7 16L14 9L21 14L28 8", CREAM, 2),
    ]
    return [
        stage < 2 and tube("M-13 -22C-30 -32 -36 -12 -24 -5", clay, 4),
        stage == 0 and tube("M13 -22C30 -32 36 -12 24 -5", clay, 4),
        stage == 2 and solid("M-24 -9L-12 -18L2 -13L13 -19L24 -9L0 8Z", dim(clay, 0.55)),
        path(outline, ball(clay)),
        clipped(path(outline, WHITE), band),
        path(outline, "none", **edge(clay)),
        stage < 2 and [pad(-18, -34, 36, 9, 4.5, lit(clay, 0.15)), shine("M-19 -4Q-16 -11 -10 -14", 3)],
        stage == 1 and crack("M6 -25L1 -14L9 -6L2 4L8 16M9 -6L19 -8", clay),
        stage == 2 and crack("M0 1L-6 12L1 21L-3 33M-6 12L-19 17M15 -3L19 12", clay),
    ]


def honey(stage):
    amber = "#ffab19"
    comb = path(star_path(9, 9, points=3), soft(amber), **edge(amber, 1))
    cloth = "M-20 -33H20L22 -22L30 -11Q22 -7 16 -13Q8 -5 0 -12Q-8 -5 -16 -13Q-22 -7 -30 -11L-22 -22Z"
    checks = [line("M-14 -34L-20 -6M0 -34V-6M14 -34L20 -6M-30 -29H30M-30 -15H30", RED, 5.5, opacity=0.6)]
    sealed = [solid(cloth, WHITE), clipped(path(cloth, WHITE), checks), tube("M-22 -22H22", WOOD, 2)]
    opened = [
        at(8, -20, tube("M0 0V-20", WOOD, 4), bead(0, -20, 4, WOOD), turn=40),
        pad(-22, -24, 44, 9, 4, "#fff0c9"),
        solid("M-20 -24H18Q20 -12 14 -14Q10 -3 6 -14Q-2 -18 -8 -13Q-11 2 -15 -12Q-22 -14 -20 -24Z", GOLD, rim=1),
    ]
    return [
        solid("M-18 -18C-34 -10 -33 22 -24 30Q-20 34 0 34T24 30C33 22 34 -10 18 -18Z", amber, shading=ball, rim=2),
        shine("M-23 14Q-25 4 -22 -3", 3.5),
        oval(0, 13, 16, 13, soft(CREAM), **edge(amber, 1)),
        [at(x, y, comb, scale=0.58) for x, y in ((-4.7, 17), (4.7, 17), (0, 9))],
        opened if stage else sealed,
    ]


def flower(hue):
    colour = HUES[hue]
    petal = "M0 0C-20 -8 -19 -30 -5 -31Q0 -28 5 -31C19 -30 20 -8 0 0Z"
    return [
        [leaf(0, 0, turn, 1.3) for turn in (-135, 135, 40)],
        around(5, solid(petal, colour)),
        at(0, 0, around(5, solid(petal, lit(colour, 0.4))), turn=36, scale=0.64),
        bead(0, 0, 10.5, CREAM),
        badge(hue, 0, 0, 0.4, dim(colour, 0.1)),
    ]


@sheet.picture()
def flower_bud():
    blush = "#ffe3ee"
    return [
        mirrored(leaf(0, 31, 72, 1.08, dim(FOLIAGE, 0.1)), leaf(2, 30, 42, 1.25)),
        solid("M0 -35C20 -20 24 16 0 20C-24 16 -20 -20 0 -35Z", "#ffc4dc", shading=ball),
        solid("M17 -26C28 0 20 22 0 22C-12 10 -4 -16 17 -26Z", blush, shading=ball),
        solid("M-17 -26C-28 0 -20 22 0 22C12 10 4 -16 -17 -26Z", blush, shading=ball),
        solid("M-19 6Q-10 8 -7 13L0 4L7 13Q10 8 19 6Q16 28 0 28T-19 6Z", FOLIAGE),
        shine("M-16 -4Q-17 -11 -15 -17", 2.5),
    ]


@sheet.picture()
def toy_small():
    petal = solid("M0 -10C-8 -15 -5 -23 0 -26C5 -23 8 -15 0 -10Z", GOLD, rim=1)
    head = [around(12, petal), bead(0, 0, 14.5, "#f2a65e"), face(0, -1, 0.82)]
    return [
        mirrored(leaf(2, 21, 62, 0.85)),
        solid("M-15 21H15L12 35H-12Z", BLUE, shading=barrel),
        pad(-18, 17, 36, 7, 3, lit(BLUE, 0.3)),
        at(0, -10, head),
    ]


sheet.add("balloon", balloon(PINK))
for hue, colour in enumerate(HUES):
    sheet.add(f"balloon_{hue}", balloon(colour), badge(hue, 1, -3, 0.72, lit(colour, 0.85)))
    sheet.add(f"flower_{hue}", flower(hue))
for draw, count in ((lamp, 2), (light_chain, 2), (ring_box, 2), (pot, 3), (honey, 2)):
    for stage in range(count):
        sheet.add(f"{draw.__name__}_{stage}", draw(stage))
