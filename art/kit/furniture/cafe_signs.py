"""Signs and menus, which speak in pictures. Those for walls are centred on their origin."""

from .. import CREAM, GOLD, HEART, WHITE, around, at, ball, circle, dim, edge, line, mirrored, pad, path, rect, shadow
from .. import row, soft, solid, stroke, text
from ..room import glow, wall_shadow
from .bakery import CRUST, ICING, PISTACHIO, cake, croissant, cupcake, doughnut
from .finishes import BRASS, IRON, IVORY, OAK, WALNUT
from .lamps import bulb
from .plants import GREENS, leaf, peony
from .trinkets import steaming_cup

SLATE = "#465a5e"
NAME = "Rose’s"
ARROW = "M-48 0L-18 -30V-17H46V17H-18V30Z"


def _rose():
    return [mirrored(at(6, 2, leaf(22, 8, GREENS[1]), turn=80)), peony("#f0607f")]


def biscuit_sign(colour):
    rim = around(18, circle(0, -49, 10, soft(CRUST), **edge(CRUST, 1)))
    plate = [circle(0, 0, 51, soft(CRUST)), circle(0, 0, 46, soft(colour), **stroke(CREAM, 2))]
    lettering = [text(0, 12, NAME, 23, CREAM), text(0, 31, "café", 13, GOLD)]
    return [wall_shadow(-56, -56, 112, 112, 56), rim, plate, at(0, -24, _rose()), lettering]


def teapot_sign(colour):
    body = "M-30 38C-58 18 -48 -26 -20 -30H20C48 -26 58 18 30 38Z"
    return [
        wall_shadow(-44, -30, 88, 68, 30),
        line("M40 -14C68 -24 66 22 42 20", dim(colour, 0.12), 7),
        solid("M-42 20Q-58 14 -63 -20H-54Q-52 -4 -42 -4Z", colour),
        circle(0, -47, 6, ball(BRASS)),
        solid("M-24 -30Q0 -58 24 -30Z", BRASS),
        solid(body, colour),
        text(0, 6, NAME, 22, CREAM),
        at(0, 22, _rose(), scale=0.8),
    ]


def neon_sign(colour):
    cup = "M-20 -34H16Q16 -10 -2 -10T-20 -34M16 -30c14 0 10 14 -4 13M-8 -42q-5 -5 0 -10M4 -42q-5 -5 0 -10"
    board = solid("M-54 52V-14a54 50 0 0 1 108 0V52Z", IRON, **stroke(BRASS, 3))
    tubes = [line(cup, GOLD, 4), line(cup, WHITE, 1.5), text(0, 22, NAME, 25, WHITE, rim=colour)]
    return [wall_shadow(-54, -40, 108, 92), board, glow(0, 4, 60, 0.5, colour), tubes, line("M-30 36H30", colour, 3)]


def _entry(picture, ink, length):
    """A picture, a scribble and a price."""
    scribble = line("M18 -8" + "q2 -5 4 0t4 0" * (length // 8), ink, 1.3)
    return [at(0, 0, picture, scale=0.7), scribble, circle(length + 28, -8, 3.6, ball(GOLD))]


def _fare():
    return [steaming_cup(), croissant(), cake(CRUST, ICING), doughnut(PISTACHIO)]


def chalk_menu(wood=OAK):
    entries = [at(-46, 24 * i - 24, _entry(picture, CREAM, 72)) for i, picture in enumerate(_fare())]
    return [
        wall_shadow(-72, -60, 144, 120),
        pad(-72, -60, 144, 120, 4, wood),
        pad(-65, -53, 130, 106, 2, SLATE),
        entries,
    ]


def clipboard_menu(colour):
    def card(picture):
        lines = line("M-13 14h26m-26 9h26m-26 9h16", dim(CREAM, 0.4), 1.8)
        board = [line("M0 -56V-40", BRASS, 2), pad(-23, -42, 46, 92, 3, colour), rect(-19, -36, 38, 81, 1, soft(CREAM))]
        return [wall_shadow(-23, -42, 46, 92), board, picture, lines, pad(-8, -45, 16, 9, 2, BRASS)]

    return [row(50, *map(card, _fare()[1:])), pad(-76, -59, 152, 5, 2, BRASS)]


def scroll_menu(ink):
    entries = [at(-42, 23 * i - 20, _entry(picture, ink, 64)) for i, picture in enumerate(_fare())]
    roll = [line("M-74 -56H74", IRON, 4), pad(-66, -64, 132, 17, 7, "#e8c794")]
    return [
        wall_shadow(-64, -50, 128, 108),
        pad(-64, -52, 128, 110, 1, "#f6e0b8"),
        entries,
        roll,
        pad(-68, 55, 136, 6, 3, WALNUT),
    ]


def marquee_arrow(colour):
    spots = ((-36, 0), (-24, -12), (-24, 12), *((x, y) for x in (-8, 8, 24, 39) for y in (-10, 10)))
    return [glow(0, 0, 62, 0.5), solid(ARROW, colour, **stroke(BRASS, 3)), [bulb(x, y, 4) for x, y in spots]]


def bell_sign(colour):
    """A speech bubble round a service bell."""
    bubble = solid(
        "M-30 -30H30Q42 -30 42 -18V12Q42 24 30 24H-14L-40 40L-32 24Q-42 22 -42 12V-18Q-42 -30 -30 -30Z",
        colour,
    )
    bell = [circle(0, -15, 3.4, GOLD), solid("M-18 8C-18 -20 18 -20 18 8Z", GOLD, ball), pad(-22, 8, 44, 5, 2, CREAM)]
    return [wall_shadow(-42, -30, 84, 54, 12), bubble, bell, mirrored(line("M22 -10l8 -5M16 -17l4 -6", CREAM, 2))]


def hanging_arrow(wood):
    cord = [line("M-14 -16L10 -44L36 -16", WALNUT, 2), circle(10, -44, 3.5, ball(BRASS))]
    return [cord, solid(ARROW, wood), at(20, 12, cupcake(ICING)), line("M0 0H-30m9 -9l-9 9l9 9", CREAM, 3.5)]


def _special(ink):
    return [at(0, -4, cake(CRUST, ICING), scale=1.1), line("M-18 7h36M-12 15h24", ink, 2, stroke_dasharray="7 4")]


def sandwich_board(wood):
    """Like the other specials boards, it stands on the floor."""
    return [
        shadow(0, -3, 44, 7),
        mirrored(line("M24 -106L26 -10", dim(wood, 0.3), 5)),
        solid("M-38 0L-30 -112H30L38 0H31L30 -16H-30L-31 0Z", wood),
        solid("M-29 -23L-24 -105H24L29 -23Z", SLATE),
        at(0, -58, _special(CREAM)),
        at(0, -33, path(HEART, ICING), scale=0.35),
    ]


def easel_board(colour):
    legs = line("M0 -122L-30 0M0 -122L30 0M0 -122V-10", WALNUT, 4.5)
    plate = [around(14, circle(0, -35, 8, soft(colour), **edge(colour, 1))), circle(0, 0, 35, soft(CREAM))]
    return [shadow(0, -3, 40, 7), legs, at(0, -76, plate, at(0, 7, _special(WALNUT))), pad(-32, -36, 64, 5, 2, WALNUT)]


def cupcake_board(icing):
    swirl = "M-36 -62C-50 -78 -34 -92 -24 -90C-26 -108 -8 -110 0 -116C10 -108 26 -108 24 -90C34 -92 50 -78 36 -62Z"
    return [
        shadow(0, -2, 40, 7),
        solid("M-27 0L-37 -66H37L27 0Z", SLATE, **stroke(OAK, 4)),
        at(0, -24, _special(CREAM), scale=0.85),
        solid(swirl, icing, ball),
        line("M-24 -90Q0 -80 20 -92M-30 -74Q0 -64 30 -78", IVORY, 2.5),
        circle(0, -119, 7, ball("#f2495c")),
    ]


def plate_wall(*colours):
    def plate(colour, radius):
        china = circle(0, 0, radius, ball(IVORY), **edge(IVORY, 1))
        band = circle(0, 0, radius - 4, "none", **stroke(colour, 4))
        return [
            wall_shadow(-radius, -radius, 2 * radius, 2 * radius, radius),
            china,
            band,
            at(0, 0, peony(colour), scale=radius / 26),
        ]

    spots = ((0, -6, 28), (-48, -30, 19), (48, -32, 21), (-44, 26, 21), (46, 22, 18))
    return [at(x, y, plate(colours[i % len(colours)], radius)) for i, (x, y, radius) in enumerate(spots)]


def wheat_wreath(ribbon):
    ear = [at(0, -y, mirrored(at(0, 0, leaf(13, 5, "#eebb55"), turn=32))) for y in (0, 8, 16)]
    bow = mirrored(solid("M0 0Q26 -20 24 0Q24 12 0 0L16 26L6 24Z", ribbon, rim=1))
    return [circle(0, 0, 36, "none", **stroke(OAK, 6)), around(12, at(0, -36, ear, turn=76)), at(0, 36, bow)]
