"""Small things that stand on desks, consoles and shelves."""

from .. import CREAM, GOLD, INK, RED, WHITE, WOOD, at, ball, barrel, circle, clipped, dim, edge, line, lit, mirrored
from .. import oval, pad, path, poly, ramp, rect, shine, soft, solid, stroke
from .finishes import BRASS, GLASS, STEEL

BLUEPRINT = "#3f7fd0"


def book_pile(*colours):
    def book(index, colour):
        left, top = -22 + index * 3 - index % 2 * 4, -8 - index * 8
        return [pad(left, top, 44 - index * 4, 8, 2, colour), rect(left + 5, top + 2.2, 38 - index * 4, 3.6, 0, CREAM)]

    return [book(index, colour) for index, colour in enumerate(colours)]


def pencil_pot(colour):
    pencils = (
        line(f"M{x / 2} -14L{x} {-32 + abs(x) / 2}", hue, 2.6) for x, hue in ((-7, RED), (0, GOLD), (7, BLUEPRINT))
    )
    return [pencils, solid("M-8 -19H8L7 0H-7Z", colour, barrel)]


def steaming_cup(colour=CREAM):
    return [
        line("M-2 -19q-4 -4 0 -8t0 -8M4 -20q-3 -3 0 -7", WHITE, 1.6, opacity=0.7),
        line("M7 -12C17 -13 15 -4 6 -5", dim(colour, 0.15), 2.4),
        solid("M-9 -15H9Q9 -1 0 -1Q-9 -1 -9 -15Z", colour, barrel, rim=1),
        pad(-13, -2.5, 26, 3, 1.5, colour, stroke_width=1),
    ]


def teapot(colour):
    return [
        line("M-12 -22C-28 -26 -26 -6 -12 -8", dim(colour, 0.2), 3),
        solid("M12 -16Q20 -16 22 -26L27 -25Q24 -6 12 -6Z", colour, rim=1),
        circle(0, -30, 3, GOLD),
        solid("M-9 0C-24 -10 -14 -28 0 -28C14 -28 24 -10 9 0Z", colour, ball, rim=1.2),
        line("M-11 -23H11", GOLD, 1.5),
    ]


def _house_plan():
    return line("M-14 9V-2L-3 -10L8 -2V9ZM8 1H16V9H8M-6 9V2H0V9", WHITE, 1.2)


def laptop(colour=STEEL):
    screen = [pad(-27, -40, 54, 37, 3, colour), rect(-24, -37, 48, 30, 1, soft(BLUEPRINT)), at(0, -22, _house_plan())]
    return [screen, solid("M-28 -5H28L34 0H-34Z", colour)]


def monitor(colour=STEEL):
    bars = (rect(14, y, 16, 4, 1, lit(BLUEPRINT, 0.5)) for y in (-52, -45, -38))
    screen = [pad(-38, -60, 76, 46, 4, colour), rect(-35, -57, 70, 36, 1, soft(BLUEPRINT)), bars]
    return [solid("M-6 -16H6L9 -3H16V0H-16V-3H-9Z", colour), screen, at(-11, -39, _house_plan(), scale=1.2)]


def model_house(roof=RED):
    return [
        pad(-32, -4, 64, 4, 1, WOOD),
        line("M24 -4V-16", dim(WOOD, 0.3), 2),
        circle(24, -21, 8, ball("#5dbb6a")),
        solid("M-26 -4V-26L-6 -42L14 -26V-4Z", CREAM),
        line("M-29 -25L-6 -44L17 -25", roof, 4),
        rect(-10, -17, 8, 13, 1, roof),
        [rect(x, y, 7, 7, 1, BLUEPRINT) for x, y in ((-21, -20), (2, -20), (-9.5, -32))],
    ]


def rolled_plans():
    rolls = ((-3, -4.5), (4, -12))
    return [[pad(x - 22, y - 4, 44, 8, 4, lit(BLUEPRINT, 0.25)), rect(x - 2, y - 4, 3, 8, 0, CREAM)] for x, y in rolls]


def globe(sea="#58b3e0", stand=BRASS):
    land = path("M-14 -44q10 -4 12 3t-6 8t2 12q-14 -4 -8 -23M5 -46q12 2 12 14q-8 8 -10 0t-2 -14", "#9ad477")
    return [
        solid("M-11 0Q-2 -3 -2 -13H2Q2 -3 11 0Z", stand, rim=1),
        circle(0, -32, 16, ball(sea), **edge(sea, 1)),
        clipped(circle(0, -32, 16, WHITE), land),
        line("M8 -50A20 20 0 0 1 -8 -14", stand, 2.4),
    ]


def hourglass(sand=GOLD):
    return [
        path("M-9 -35H9Q9 -24 2 -19Q9 -14 9 -3H-9Q-9 -14 -2 -19Q-9 -24 -9 -35Z", GLASS, **edge(GLASS, 1)),
        path("M-6 -27H6L0 -19ZM-8 -3L0 -11L8 -3Z", sand),
        [pad(-12, y, 24, 4, 2, BRASS) for y in (-38, -4)],
    ]


def metronome(wood=WOOD):
    return [
        solid("M-14 0L-5 -40H5L14 0Z", wood),
        poly([(-7, -12), (-3, -36), (3, -36), (7, -12)], CREAM),
        line("M0 -12L9 -38", BRASS, 1.8),
        circle(6.5, -31, 2.8, BRASS),
    ]


def photo_frame(frame=BRASS):
    friends = [
        [circle(x, -21, 3.4, "#f0b68f"), path(f"M{x - 5} -6Q{x} -27 {x + 5} -6Z", top)]
        for x, top in ((-4.5, RED), (4.5, BLUEPRINT))
    ]
    return at(0, 0, pad(-15, -35, 30, 34, 2, frame), rect(-10.5, -30, 21, 24, 0, soft(GLASS)), friends, turn=-3)


def candle(height, colour=CREAM):
    flame = path(f"M0 {-height - 12}q7 9 0 11q-7 -2 0 -11Z", ramp("#ffe9a8", "#ff9a3d"))
    return [solid(f"M-5 0V{-height}H5V0Z", colour, barrel, rim=1), flame]


def table_radio(colour):
    return [
        line("M14 -30L26 -48", STEEL, 1.6),
        pad(-25, -31, 50, 31, 8, colour),
        rect(-20, -26, 25, 21, 4, CREAM),
        line("M-17 -21H2M-17 -16H2M-17 -11H2", dim(colour, 0.1), 1.6),
        [circle(14, y, 4, ball(BRASS)) for y in (-21, -10)],
    ]


def record_player(wood=WOOD):
    return [
        line("M12 -16Q24 -30 8 -40", BRASS, 4),
        solid("M12 -36Q-4 -34 -18 -30L-2 -66Q2 -48 14 -42Z", BRASS, rim=1),
        at(-11, -48, oval(0, 0, 8, 20, ball(dim(BRASS, 0.25)), **stroke(lit(BRASS, 0.4), 2)), turn=24),
        pad(-22, -15, 44, 15, 2, wood),
        oval(-3, -16, 17, 3, INK),
        circle(0, -7, 3, BRASS),
    ]


def small_drum(shell=RED):
    return [
        mirrored(line("M-14 -36L6 -23", "#f0cf9a", 2.4)),
        solid("M-18 -20H18V-3Q0 3 -18 -3Z", shell, barrel, rim=1),
        line("M-18 -18L-9 -3L0 -17L9 -3L18 -18", CREAM, 1.3),
        oval(0, -20, 18, 4, CREAM, **stroke(STEEL, 2)),
    ]


def orrery():
    """Planets on brass rings round a sun."""
    rings = (at(0, -34, oval(0, 0, 20, 7, "none", **stroke(BRASS, 1.6)), turn=turn) for turn in (-30, 30, 90))
    planets = [circle(17, -43, 3.4, ball(BLUEPRINT)), circle(-17, -42, 2.8, ball(RED))]
    return [solid("M-10 0Q-2 -3 -2 -15H2Q2 -3 10 0Z", BRASS, rim=1), circle(0, -34, 7, ball(GOLD)), rings, planets]


def alarm_clock(colour):
    return [
        mirrored(line("M5 -6L9 -1", BRASS, 2), circle(8, -25, 4.5, ball(BRASS))),
        circle(0, -14, 10.5, CREAM, **stroke(colour, 3.5)),
        line("M0 -20V-14L4 -12", INK, 1.4),
    ]


def telescope(colour=BRASS):
    """On a tripod, about 1.1 metres tall and aimed up to the right."""
    tube = [
        pad(-54, -4, 18, 8, 2, dim(colour, 0.2)),
        pad(-40, -8, 44, 16, 2, colour),
        pad(0, -11, 50, 22, 2, CREAM),
        pad(44, -13, 12, 26, 3, colour),
        shine("M4 -6H40", 2),
    ]
    tripod = line("M-34 0L0 -116L34 0M0 -116L6 -6M-17 -56H17", dim(WOOD, 0.25), 4.5)
    return [tripod, circle(0, -118, 7, ball(colour)), at(0, -130, tube, turn=-28)]
