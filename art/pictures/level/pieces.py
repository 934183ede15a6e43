"""pieces/: tiles and bonus pieces. N is a colour: 0 red, 1 yellow, 2 green, 3 blue, 4 purple, 5 orange.

tile_N                      the plain tile, with its emblem
tile_N_rocket               the whole tile with a hint in place of the emblem; also tile_N_bomb, tile_N_pinwheel
rocket                      points right
rocket_left, rocket_right   the two burning halves that fly apart when it fires
bomb
pinwheel_N                  turns about its origin
vane_N                      one of its six vanes, to lay over it in another colour
"""

from kit import BLUE, CREAM, GOLD, HUES, ORANGE, RED, WHITE, around, at, ball, barrel, circle, clipped, dim, edge
from kit import flipped, group, halo, line, lit, oval, pad, path, radial, ramp, rect, shine, solid, star_path, stroke
from pictures.level.style import EMBLEMS, badge, bead, block, board_sheet, rounded, sparkle, tube

sheet = board_sheet("pieces")

VANE = "M0 0V-34Q27 -30 21 -7Z"
BEYOND_HUB = "M-11.5 0A11.5 11.5 0 0 1 11.5 0H40V-40H-11.5Z"


def tile(colour, mark):
    return [block(colour), shine("M-26 -15Q-26 -27 -14 -27"), circle(-26, -8, 1.8, WHITE, opacity=0.6), mark]


def engraved(outline, colour):
    """An emblem pressed into the face."""
    floor = clipped(path(outline, WHITE), at(0, 2.5, rounded(outline, dim(colour, 0.24))))
    return [at(0, 0.5, rounded(outline, lit(colour, 0.6))), at(0, -2, rounded(outline, dim(colour, 0.42)), floor)]


def rocket_hint(ink, detail):
    hull = rounded("M0 -22C11 -12 10 2 6 11H-6C-10 2 -11 -12 0 -22ZM-8 1L-14 13L-6 9ZM8 1L14 13L6 9Z", ink)
    return at(0, 0, hull, rounded("M-2.5 16L0 22L2.5 16Z", ink), circle(0, -6, 4.2, detail), turn=45)


def bomb_hint(ink, detail):
    neck = at(8, -9, rect(-5, -5, 10, 9, 2, ink), turn=40)
    fuse = [line("M10 -12Q13 -18 17 -17", ink, 2.5), sparkle(18, -17, 0.6, ink)]
    return [circle(-2, 4, 16, ink), neck, fuse, line("M-12 3Q-11 -4 -5 -6", detail, 3)]


def pinwheel_hint(ink, detail):
    return [at(0, 0, around(5, path("M0 0V-34Q24 -30 17 -10Z", ink)), scale=0.66), circle(0, 0, 4, detail)]


def raised(hint, colour):
    """A bright hint that stands out from the face."""
    shade = dim(colour, 0.38)
    rim = group(hint(shade, shade), **stroke(shade, 3))
    return [circle(0, -2, 30, halo(CREAM, 0.55)), at(0, -0.5, rim), at(0, -2.5, rim, hint(WHITE, dim(colour, 0.1)))]


@sheet.picture()
def rocket():
    hull = "M-24 -10C-8 -22 20 -19 36 0C20 19 -8 22 -24 10Z"
    fin = solid("M-3 -15Q-14 -30 -33 -27Q-24 -19 -22 -9Z", BLUE)
    paintwork = [
        path("M15 -20Q23 0 15 20H40V-20Z", ramp(lit(RED, 0.45), RED, dim(RED, 0.35))),
        line("M15 -20Q23 0 15 20", GOLD, 2.5),
        line("M-17 -20Q-12 0 -17 20", RED, 4.5),
    ]
    return [
        solid("M-27 -7Q-35 -7 -39 0Q-35 7 -27 7Z", ORANGE, rim=0),
        fin,
        at(0, 0, fin, scale=(1, -1)),
        pad(-30, -8, 9, 16, 3, GOLD),
        path(hull, ramp("#e9def5", WHITE, "#e9def5", "#ad98cf")),
        clipped(path(hull, WHITE), paintwork),
        path(hull, "none", **edge("#a08cc4")),
        bead(2, 0, 9.5, GOLD),
        bead(2, 0, 6.2, "#4cc4ff"),
        shine("M23 -7L28 -3.5M-1 -1Q-1 -3 1 -3.5", 2),
    ]


def flying_half():
    flame = [solid("M-27 -9Q-46 -12 -66 0Q-46 12 -27 9Z", ORANGE, rim=0), oval(-37, 0, 13, 5, "#fff3a8")]
    return at(14, 0, flame, rocket(), scale=0.85)


@sheet.picture()
def bomb():
    shell = "#5f55d6"
    return [
        circle(-2, 5, 38, radial((0.7, "#ffe9b0", 0.75), (1, "#ffe9b0", 0))),
        tube("M15 -21Q19 -33 27 -27", "#e6c391", 3),
        at(13, -17, rect(-9, -8, 18, 14, 3, barrel(GOLD), **edge(GOLD, 1.5)), turn=35),
        circle(-2, 5, 28.5, ball(shell), **stroke("#2c1a52", 2)),
        line("M22 10A25 25 0 0 1 0 30", "#d9a6ff", 2.5, opacity=0.8),
        at(-2, 7, solid(star_path(15, 7.5), GOLD)),
        shine("M-23 0Q-20 -13 -8 -17"),
        circle(27, -27, 12, halo("#ff9a3c")),
        at(27, -27, path(star_path(9, 4, points=7), "#ffb02e"), circle(0, 0, 3.4, "#fffbd8")),
    ]


def vane(colour):
    return [
        path(VANE, ramp(lit(colour, 0.2), dim(colour, 0.15)), **edge(colour, 1.5)),
        path("M0 0V-34Q10 -19 8 -3Z", ramp(WHITE, lit(colour, 0.55)), **edge(colour, 0.8)),
        shine("M9 -28Q16 -25 18 -19", 2, opacity=0.6),
    ]


def pinwheel(hue):
    colour = HUES[hue]
    hub = [bead(0, 0, 11, GOLD), circle(0, 0, 8, CREAM), badge(hue, 0, 0, 0.34, dim(colour, 0.1))]
    return [circle(0, 0, 40, halo(lit(colour, 0.5))), around(6, vane(colour)), hub]


HINTS = {"rocket": rocket_hint, "bomb": bomb_hint, "pinwheel": pinwheel_hint}

for hue, colour in enumerate(HUES):
    sheet.add(f"tile_{hue}", tile(colour, engraved(EMBLEMS[hue], colour)))
    sheet.add(f"pinwheel_{hue}", pinwheel(hue))
    sheet.add(f"vane_{hue}", clipped(path(BEYOND_HUB, WHITE), vane(colour)))
    for name, hint in HINTS.items():
        sheet.add(f"tile_{hue}_{name}", tile(colour, raised(hint, colour)))

sheet.add("rocket_left", flipped(flying_half()))
sheet.add("rocket_right", flying_half())
