"""Icons, each centred in a frame of 96 x 96.

White with a plum rim, for coloured buttons: tick, close, plus, gear, music_on|off, sound_on|off, share, download,
skip, exit, moves, eye.
In colour: heart, heart_broken, heart_infinite, coin, star, star_empty, lock, tick_green, close_red, arrow (points
down), hand (its tip is at 16, 11 from the top left), globe, mail, shield, rate, video, clock, calendar, tasks, home,
shop, areas, blueprint, trophy, wheel, warning, gift.
booster_rocket|bomb|pinwheel|hammer|torpedo|pot|random.
task_hammer|brush|box|cleanspray|add|toolbox|broom|paintroller|wall|window|plant|bed|curtain|frame|sofa|flowerpot.
flag_english|french|german|spanish|russian|indonesian|portuguese|italian.
"""

from kit import BLUE, CREAM, GOLD, GREEN, HUES, INK, PURPLE, RED, WHITE, WOOD, Sheet, around, at, ball, barrel, centred
from kit import circle, clipped, dim, edge, line, lit, mirrored, oval, pad, path, polar, poly, ramp, ramp_between, rect
from kit import shadowed, shine, solid, star_path, stroke, through
from motifs import treasure
from motifs.boosters import BOOSTERS
from motifs.chores import CHORES, SKY
from motifs.flags import FLAGS, roundel

sheet = Sheet("icons", frame=centred(96, 96))

TICK = "M-27 2L-9 21L27 -21"
CROSS = "M-22 -22L22 22M22 -22L-22 22"
NOTES = "M-11 20V-23L25 -31V12M-11 -15L25 -23"
NOTE_HEADS = "M-12 21A9 7 0 1 1 -12 20ZM24 13A9 7 0 1 1 24 12Z"
SPEAKER = "M-32 -10H-20L-2 -26V26L-20 10H-32Z"


def add(name, *parts):
    sheet.add(name, shadowed(parts, offset=(0, 2), softness=1, opacity=0.3))


def icon(draw):
    add(draw.__name__, draw())
    return draw


def glyph(strokes="", filled="", width=9, colour=WHITE):
    """Thick lines and filled shapes, merged inside one rim."""

    def layer(paint, weight):
        return [line(strokes, paint, weight), path(filled, paint, fill_rule="evenodd", **stroke(paint, weight))]

    face = ramp_between((0, -30), (0, 34), lit(colour, 0.3), dim(colour, 0.1))
    return [layer(dim(colour, 0.72), width + 6), layer(face, width)]


def ring(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def cog():
    tooth = ((26, -17), (35, -10), (35, 10), (26, 17))
    return through(polar(radius, 60 * i + angle) for i in range(6) for radius, angle in tooth) + ring(0, 0, 15)


GLYPHS = {
    "tick": glyph(TICK, width=16),
    "tick_green": glyph(TICK, width=16, colour=GREEN),
    "close": glyph(CROSS, width=16),
    "close_red": glyph(CROSS, width=16, colour=RED),
    "plus": glyph("M-27 0H27M0 -27V27", width=17),
    "gear": glyph(filled=cog(), width=6),
    "music_on": glyph(NOTES, NOTE_HEADS, width=8),
    "music_off": [glyph(NOTES, NOTE_HEADS, width=8), glyph("M-31 -29L31 31", width=7, colour=RED)],
    "sound_on": glyph("M13 -11Q20 0 13 11M25 -23Q41 0 25 23", SPEAKER, width=7),
    "sound_off": [glyph(filled=SPEAKER, width=7), glyph("M16 -10L36 10M36 -10L16 10", width=7, colour=RED)],
    "share": glyph("M21 -24L-23 0L21 24", ring(21, -24, 9) + ring(-23, 0, 9) + ring(21, 24, 9), width=7),
    "download": glyph("M-31 17V31H31V17", "M-4 -32H4V-8H17L0 12L-17 -8H-4Z"),
    "skip": glyph("M31 -21V21", "M-31 -20L-6 0L-31 20ZM-1 -20L24 0L-1 20Z", width=8),
    "exit": glyph("M0 -31H-30V31H0M-10 0H20", "M18 -14L34 0L18 14Z"),
    "moves": glyph("M-28 -2A28 28 0 0 1 20 -19M28 2A28 28 0 0 1 -20 19", "M29 -29V-11H11ZM-29 29V11H-11Z"),
    "eye": [
        glyph(filled="M-37 0Q0 -44 37 0Q0 44 -37 0Z", width=5),
        circle(0, 0, 17, ball(BLUE), **edge(BLUE)),
        circle(0, 0, 8, INK),
        circle(-6, -6, 4, WHITE),
    ],
}


@icon
def heart_broken():
    crack = "M0 -50V-21L-8 -6L7 5L-4 18L0 37V50"
    return [
        at(3 * side, 0, clipped(path(f"{crack}H{50 * side}V-50Z", WHITE), treasure.heart()), scale=0.92, turn=8 * side)
        for side in (-1, 1)
    ]


@icon
def heart_infinite():
    return [treasure.heart(), glyph("M0 0C-26 -28 -34 26 -6 5L0 0C26 -28 34 26 6 5Z", width=5)]


@icon
def star_empty():
    return at(0, 3, path(star_path(39, 21), ramp("#8f82b3", "#b9aed3"), **stroke("#7d70a3", 7)))


@icon
def lock():
    return [
        glyph("M-17 -4V-19A17 17 0 0 1 17 -19V-4", width=8, colour="#ddd5ee"),
        pad(-31, -9, 62, 49, 12, GOLD, stroke_width=2.5),
        path("M-4 15A8 8 0 1 1 4 15L6 28H-6Z", INK),
        shine("M-23 12V2Q-23 -2 -18 -2"),
    ]


@icon
def arrow():
    return [glyph(filled="M-12 -35H12V0H30L0 35L-30 0H-12Z", colour=GOLD), shine("M-9 -32V-4M-21 4L-6 21")]


@icon
def hand():
    glove = (
        "M-8 -44A8 8 0 0 1 8 -44V-17C12 -24 21 -21 21 -13C26 -19 33 -15 33 -8C38 -12 44 -8 44 -1C44 16 38 24 34 30H2"
        "C-6 22 -18 12 -24 0C-27 -9 -16 -13 -8 -1Z"
    )
    return at(
        -8,
        4,
        path(glove, ramp(WHITE, "#e9def5"), **stroke(dim(WHITE, 0.75), 3)),
        line("M8 -17V-6M21 -13V-4M33 -8V-1", "#a493bd", 2.5),
        pad(-2, 28, 40, 13, 5, BLUE, stroke_width=2.5),
        turn=-30,
        scale=0.92,
    )


@icon
def globe():
    sea = circle(0, 0, 38, ball(BLUE), **edge(BLUE, 2.5))
    land = (
        "M-40 -24L-12 -34Q0 -24 -10 -16Q-22 -12 -16 -2Q2 0 -2 14Q-8 22 -12 34Q-24 20 -22 6Q-34 0 -40 -24Z"
        "M14 -36L40 -20V12Q30 8 26 22Q16 20 16 6Q4 0 10 -12Q22 -16 14 -36Z"
    )
    return [sea, clipped(circle(0, 0, 37, WHITE), solid(land, lit(GREEN, 0.15))), shine("M-29 -10Q-24 -24 -12 -29")]


@icon
def mail():
    return [
        pad(-40, -28, 80, 58, 8, "#ffe6c2", stroke_width=2.5),
        line("M-37 27L-8 0M37 27L8 0", "#cfa579", 2),
        solid("M-38 -25Q-36 -28 -32 -28H32Q36 -28 38 -25L0 9Z", CREAM, rim=2),
        at(0, 7, treasure.heart(), scale=0.3),
    ]


@icon
def shield():
    outline = "M0 -40Q16 -29 34 -29C36 6 26 28 0 41C-26 28 -36 6 -34 -29Q-16 -29 0 -40Z"
    return [solid(outline, GOLD, rim=2.5), at(0, 0, solid(outline, BLUE), scale=0.8), at(0, 0, glyph(TICK), scale=0.5)]


@icon
def rate():
    bubble = "M-26 -36H26Q40 -36 40 -22V12Q40 26 26 26H0L-20 41V26H-26Q-40 26 -40 12V-22Q-40 -36 -26 -36Z"
    return [solid(bubble, PURPLE, rim=2.5), at(0, -6, treasure.star(), scale=0.62)]


@icon
def video():
    holes = [rect(x, y, 9, 6, 2, CREAM) for x in range(-32, 30, 14) for y in (-27, 21)]
    play = glyph(filled="M-8 -11L12 0L-8 11Z", width=5)
    return [pad(-40, -32, 80, 64, 10, "#7a55c8", stroke_width=2.5), holes, play]


@icon
def clock():
    return [
        circle(0, 0, 39, ball(BLUE), **edge(BLUE, 2.5)),
        circle(0, 0, 30, ramp("#f3e3cc", WHITE), **edge(BLUE, 1.5)),
        around(12, line("M0 -26V-23", "#a493bd", 2.5)),
        line("M0 -18V0L13 8", INK, 5),
        circle(0, 0, 4.5, RED),
    ]


@icon
def calendar():
    return [
        pad(-36, -32, 72, 70, 10, CREAM, stroke_width=2.5),
        solid("M-36 -11V-22Q-36 -32 -26 -32H26Q36 -32 36 -22V-11Z", RED, rim=2.5),
        mirrored(pad(14, -41, 8, 18, 4, "#ddd5ee")),
        at(0, 13, treasure.star(), scale=0.48),
    ]


@icon
def tasks():
    entry = [line("M-17 0L-13 4L-7 -4", GREEN, 4), line("M1 0H17", "#a493bd", 4)]
    return [
        pad(-33, -35, 66, 77, 9, WOOD, stroke_width=2.5),
        rect(-25, -27, 50, 61, 3, ramp(WHITE, CREAM)),
        [at(0, y, entry) for y in (-10, 6, 22)],
        solid("M-16 -23V-32Q-16 -36 -8 -36C-8 -46 8 -46 8 -36Q16 -36 16 -32V-23Z", GOLD, rim=2),
    ]


@icon
def home():
    return [
        pad(17, -35, 12, 24, 2, "#dd6a4d"),
        solid("M-30 38V-6L0 -30L30 -6V38Z", "#ffe6c2", rim=2.5),
        glyph("M-37 -2L0 -34L37 -2", width=9, colour=RED),
        solid("M-10 38V18A10 10 0 0 1 10 18V38Z", "#2fb5ad", rim=2),
        circle(0, -7, 7, SKY, **stroke(WOOD, 2.5)),
    ]


@icon
def shop():
    def awning(index):
        top, foot = index * 13 - 32.5, index * 16 - 40
        return solid(f"M{top} -35h13L{foot + 16} -10a8 9 0 0 1 -16 0Z", WHITE if index % 2 else RED)

    return [
        pad(-33, -14, 66, 52, 4, "#ffd88a", stroke_width=2.5),
        rect(-25, 7, 27, 20, 3, SKY, **edge(WOOD)),
        pad(9, 7, 17, 31, 3, "#2fb5ad"),
        map(awning, range(5)),
    ]


@icon
def areas():
    return [
        solid("M-40 -18L-14 -26L14 -18L40 -26V30L14 38L-14 30L-40 38Z", "#a5de83", rim=2.5),
        path("M-14 -26L14 -18V38L-14 30Z", dim(GREEN, 0.3), opacity=0.3),
        line("M-31 26Q-18 4 -4 20T30 16", CREAM, 3.5, stroke_dasharray="4 7"),
        solid("M2 12C-28 -18 -14 -41 2 -41C18 -41 32 -18 2 12Z", RED, ball, rim=2),
        circle(2, -23, 7, WHITE),
    ]


@icon
def blueprint():
    paper = "#3a7fe0"
    return [
        pad(-38, -29, 70, 60, 4, paper, stroke_width=2.5),
        line("M-26 20V-3L-8 -19L10 -3V20ZM-13 20V6H-3V20", WHITE, 3),
        rect(22, -36, 18, 70, 8, barrel(lit(paper, 0.2)), **edge(paper, 2.5)),
        oval(31, -30, 6, 3, dim(paper, 0.35)),
    ]


@icon
def trophy():
    return [
        mirrored(glyph("M22 -27H35Q37 -4 16 0", width=4, colour=GOLD)),
        solid("M-25 -37H25Q27 6 6 12Q4 24 15 28H-15Q-4 24 -6 12Q-27 6 -25 -37Z", GOLD, barrel, rim=2.5),
        pad(-23, 27, 46, 13, 4, PURPLE, stroke_width=2),
        at(0, -15, path(star_path(12, 6), CREAM, **stroke(treasure.AMBER, 1.5))),
    ]


@icon
def wheel():
    slices = [poly([(0, 0), polar(50, 60 * i - 30), polar(50, 60 * i + 30)], hue) for i, hue in enumerate(HUES)]
    return at(
        0,
        2,
        circle(0, 0, 39, ball(GOLD), **edge(GOLD, 2.5)),
        clipped(circle(0, 0, 31, WHITE), slices, around(3, line("M-32 0H32", WHITE, 1.5))),
        around(12, circle(0, -35, 2, WHITE)),
        circle(0, 0, 8, ball(GOLD), **edge(GOLD)),
        solid("M-8 -44H8L0 -25Z", WHITE, rim=2),
    )


@icon
def warning():
    sign = glyph(filled="M0 -32L35 30H-35Z", width=11, colour=GOLD)
    return [sign, line("M0 -13V9", INK, 9), circle(0, 23, 5, INK)]


for draw in (treasure.heart, treasure.coin, treasure.star):
    icon(draw)
add("gift", at(0, 41, treasure.gift(PURPLE, GOLD), scale=0.45))
for name, drawing in GLYPHS.items():
    add(name, drawing)
for name, draw in BOOSTERS.items():
    add(f"booster_{name}", draw())
for draw in CHORES:
    add(f"task_{draw.__name__}", draw())
for language, flag in FLAGS.items():
    add(f"flag_{language}", roundel(flag))
