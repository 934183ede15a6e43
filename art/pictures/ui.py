"""Surfaces of the interface. Every one has a rim, a lip below and a shine above.

Nine-sliced: button_green|blue|red|purple|gold|grey|cream (from 56 high; centre labels 4 above the middle), panel
(its face starts 20 inside the rectangle, 30 at the bottom), inset, card, card_selected, pill, bar_track, bar_fill,
bubble, rounded (white), tab, tab_selected. Sliced across only: ribbon (84 high).
Whole: bubble_tail (points down; overlap the bubble by 10), disc_green|blue|red|cream, badge, circle (white), glow,
rays, sparkle, spinner, toggle_on, toggle_off, toggle_knob.
"""

from kit import BLUE, CREAM, GOLD, GREEN, RED, SHADE, WHITE, Sheet, around, at, blur, centred, circle, clipped, dim
from kit import edge, halo, line, lit, masked, mirrored, oval, path, polar, poly, radial, ramp, rect, shine, soft
from kit import solid, stroke
from motifs.treasure import twinkle

sheet = Sheet("ui")

FRAME = "#e2a465"
VIOLET = "#8d5bd6"
BUTTON_COLOURS = {
    "green": GREEN,
    "blue": BLUE,
    "red": RED,
    "purple": VIOLET,
    "gold": "#ffb321",
    "grey": "#a59cc0",
    "cream": "#ffdfa3",
}


def add_sliced(name, size, border, *parts):
    sheet.add(name, parts, frame=(0, 0, *size), border=border)


def drop_shadow(x, y, width, height, radius, softness=1.5):
    return rect(x, y, width, height, radius, SHADE, opacity=0.35, filter=blur(softness))


def button(colour):
    return [
        drop_shadow(4, 10, 152, 59, 22),
        rect(2, 2, 156, 64, 22, dim(colour, 0.28), **edge(colour, 2.5)),
        rect(3.5, 3.5, 153, 54, 20.5, lit(colour, 0.45)),
        rect(5.5, 5.5, 149, 50.5, 18.5, ramp((0, lit(colour, 0.32)), (0.4, lit(colour, 0.14)), (1, colour))),
        rect(14, 8, 132, 14, 7, ramp((0, WHITE, 0.5), (1, WHITE, 0.04))),
        shine("M11 19Q12 12 19 10.5", 3, 0.85),
    ]


def disc(colour):
    return [
        circle(0, 4, 35, SHADE, opacity=0.35, filter=blur(1.5)),
        circle(0, 0, 36, dim(colour, 0.28), **edge(colour, 2.5)),
        oval(0, -2.5, 34, 32, lit(colour, 0.45)),
        oval(0, -2.5, 31.5, 29.5, ramp(lit(colour, 0.32), colour)),
        oval(0, -18, 20, 11, ramp((0, WHITE, 0.5), (1, WHITE, 0))),
        shine("M-25 -11Q-22 -22 -12 -26", 3, 0.85),
    ]


def panel():
    studs = [circle(x, y, 3.6, soft(GOLD), **edge(GOLD, 1)) for x in (22, 218) for y in (19, 211)]
    return [
        drop_shadow(7, 20, 226, 214, 36, softness=3),
        rect(4, 2, 232, 228, 38, dim(FRAME, 0.28), **edge(FRAME, 3)),
        rect(5.5, 3.5, 229, 219, 36.5, ramp(lit(FRAME, 0.6), lit(FRAME, 0.2))),
        rect(8, 6, 224, 214, 34, ramp(lit(FRAME, 0.3), FRAME)),
        rect(19, 17, 202, 194, 30, "#ecc9a0", **stroke(dim(FRAME, 0.25), 2)),
        rect(20, 22, 200, 188, 28, ramp(CREAM, "#ffe9c8")),
        shine("M36 10.5H204", 2.5, 0.5),
        studs,
    ]


def recess(width, height, radius, colour):
    """A hollow: shade under its upper lip, light on its lower one."""
    outline = rect(1, 1, width - 2, height - 4, radius, dim(colour, 0.2))
    return [
        rect(1, 3, width - 2, height - 4, radius, WHITE, opacity=0.7),
        outline,
        clipped(outline, rect(2, 5, width - 4, height, radius, ramp(colour, lit(colour, 0.15)), filter=blur(1.2))),
    ]


def card(rim, face, rim_width):
    return [
        drop_shadow(4, 10, 112, 107, 18),
        rect(2, 2, 116, 112, 19, dim(rim, 0.14), **stroke(dim(rim, 0.25), 1.5)),
        rect(2.5, 2.5, 115, 107, 18.5, rim),
        rect(2 + rim_width, 2 + rim_width, 116 - 2 * rim_width, 108 - 2 * rim_width, 19 - rim_width, ramp(WHITE, face)),
    ]


def tab(colour):
    return [
        solid("M2 70V22Q2 2 22 2H98Q118 2 118 22V70Z", colour, rim=2.5),
        line("M6 66V22Q6 6 22 6H98Q114 6 114 22V66", lit(colour, 0.5), 2),
        rect(14, 9, 92, 12, 6, ramp((0, WHITE, 0.45), (1, WHITE, 0))),
    ]


def ribbon():
    tail = [
        solid("M130 22H197L180 50L197 78H130Z", dim(VIOLET, 0.16), rim=2.5),
        solid("M130 78V62H160Z", dim(VIOLET, 0.5), rim=2),
    ]
    return at(
        200,
        0,
        mirrored(tail),
        drop_shadow(-156, 14, 312, 57, 10),
        rect(-160, 2, 320, 64, 12, dim(VIOLET, 0.25), **edge(VIOLET, 2.5)),
        rect(-158.5, 3.5, 317, 57, 10.5, ramp(lit(VIOLET, 0.35), VIOLET)),
        line("M-148 9H148M-148 55H148", lit(GOLD, 0.3), 2, opacity=0.9),
    )


def rays():
    beam = poly([(0, 0), polar(270, -7), polar(270, 7)], WHITE)
    return masked(circle(0, 0, 256, radial((0.15, WHITE, 1), (1, WHITE, 0))), around(12, beam))


def spinner():
    return [circle(*polar(32, 36 * i), 4 + i * 0.5, WHITE, opacity=0.15 + i * 0.094) for i in range(10)]


for name, colour in BUTTON_COLOURS.items():
    add_sliced(f"button_{name}", (160, 72), (26, 25, 26, 30), button(colour))
for name in ("green", "blue", "red", "cream"):
    sheet.add(f"disc_{name}", disc(BUTTON_COLOURS[name]), frame=centred(84, 84))

add_sliced("panel", (240, 240), (52, 52, 52, 60), panel())
add_sliced("inset", (96, 96), (24, 26, 24, 24), recess(96, 96, 20, "#f6d9ae"))
add_sliced("card", (120, 120), (24, 24, 24, 30), card("#edcfa4", "#fff7ea", rim_width=2.5))
add_sliced("card_selected", (120, 120), (24, 24, 24, 30), card(lit(GREEN, 0.1), "#eefbdc", rim_width=5))
add_sliced(
    "pill",
    (120, 48),
    (24, 21, 24, 23),
    drop_shadow(4, 8, 112, 37, 19),
    rect(2, 2, 116, 41, 20.5, soft(FRAME), **edge(FRAME, 2)),
    rect(5.5, 5.5, 109, 33, 16.5, ramp((0, "#f3dab8"), (0.22, CREAM), (1, WHITE))),
)
add_sliced(
    "bar_track",
    (96, 32),
    (16, 12, 16, 12),
    rect(1, 1, 94, 30, 15, soft("#fff0d2"), **edge(FRAME, 1.5)),
    rect(4, 4, 88, 24, 12, ramp("#3d2f66", "#65549f")),
)
add_sliced(
    "bar_fill",
    (96, 24),
    (12, 8, 12, 8),
    rect(0.5, 0.5, 95, 23, 11.5, ramp("#a9ec62", GREEN, dim(GREEN, 0.12))),
    rect(7, 3, 82, 5, 2.5, WHITE, opacity=0.5),
)
add_sliced(
    "bubble",
    (120, 96),
    (28, 26, 28, 30),
    drop_shadow(4, 10, 112, 83, 22),
    rect(2, 2, 116, 87, 22, ramp(WHITE, CREAM), **stroke(FRAME, 3)),
)
add_sliced("rounded", (64, 64), (18, 18, 18, 18), rect(0, 0, 64, 64, 16, WHITE))
add_sliced("tab", (120, 64), (26, 26, 26, 6), tab(VIOLET))
add_sliced("tab_selected", (120, 64), (26, 26, 26, 6), tab("#ffc44d"))
add_sliced("ribbon", (400, 84), (76, 0, 76, 0), ribbon())

sheet.add(
    "bubble_tail",
    path("M-17 0H17V3L0 24L-17 3Z", CREAM),
    line("M-18 3Q-14 3 -11 8L0 24L11 8Q14 3 18 3", FRAME, 3),
    frame=(-20, 0, 40, 28),
)
sheet.add(
    "badge",
    circle(0, 1.5, 18, SHADE, opacity=0.35, filter=blur(1)),
    circle(0, 0, 16.5, soft(RED), **stroke(WHITE, 3)),
    frame=centred(42, 42),
)
sheet.add("circle", circle(0, 0, 63.5, WHITE), frame=centred(128, 128))
sheet.add("glow", circle(0, 0, 128, halo(WHITE)), frame=centred(256, 256), scale=1)
sheet.add("rays", rays(), frame=centred(512, 512), scale=1.5)
sheet.add("sparkle", twinkle(0, 0, 22), frame=centred(48, 48))
sheet.add("spinner", spinner(), frame=centred(88, 88))
sheet.add("toggle_on", recess(96, 48, 22, GREEN), frame=(0, 0, 96, 48))
sheet.add("toggle_off", recess(96, 48, 22, BUTTON_COLOURS["grey"]), frame=(0, 0, 96, 48))
sheet.add("toggle_knob", at(0, 0, disc("#fff0d2"), scale=0.62), frame=centred(52, 52))
