"""What the player earns: hearts, coins, stars and gifts. Each is about 84 across and centred on the origin."""

from kit import GOLD, ORANGE, RED, WHITE, at, ball, circle, clipped, dim, edge, line, lit, mirrored, mix, oval, pad
from kit import path, polar, poly, ramp, rect, shine, soft, solid, star_path, stroke

PLUMP_HEART = "M0 37C-14 29 -41 10 -41 -13C-41 -39 -9 -43 0 -21C9 -43 41 -39 41 -13C41 10 14 29 0 37Z"
AMBER = "#f59a18"
GOLD_RIM = "#b0600f"


def twinkle(x, y, size, colour=WHITE):
    return at(x, y, path("M0 -10Q1 -1 10 0Q1 1 0 10Q-1 1 -10 0Q-1 -1 0 -10Z", colour), scale=size / 10)


def heart():
    return [
        solid(PLUMP_HEART, RED, ball, rim=2.5),
        line("M8 25Q27 12 33 -4", lit(RED, 0.4), 3, opacity=0.6),
        shine("M-32 -13Q-31 -25 -20 -26", 6),
    ]


def coin():
    house = "M-12 13V0H-17L0 -15L17 0H12V13H4V4H-4V13Z"
    return [
        circle(0, 2.5, 38, dim(AMBER, 0.12), **stroke(GOLD_RIM, 2.5)),
        oval(0, -1, 37, 35.5, ramp("#fff0a0", GOLD, "#ffb020")),
        oval(0, -1, 27.5, 26.5, ramp("#ee8d10", "#ffcf45"), **stroke("#e0860f", 1.5)),
        at(0, 1, path(house, "#d97d0c", **stroke("#d97d0c", 3))),
        at(0, -2, path(house, "#fff3c4", **stroke("#fff3c4", 3))),
        shine("M-31 -9Q-27 -25 -13 -31", 3.5, 0.9),
    ]


def star():
    outline = star_path(38, 20.5)
    facets = [poly([(0, 0), polar(41, 72 * i), polar(23, 72 * i + 36)], ORANGE, opacity=0.3) for i in range(5)]
    return at(
        0,
        3,
        path(outline, GOLD_RIM, **stroke(GOLD_RIM, 11)),
        path(outline, ramp("#fff08a", GOLD, "#ffae1f"), **stroke(ramp("#fff6b8", GOLD, AMBER), 6)),
        facets,
        shine("M-28 -11L-13 -15L-4 -29", 3, 0.85),
    )


def lying_coin():
    """A coin seen from the side, for stacks; 44 across."""
    return [
        path("M-22 0V6A22 9 0 0 0 22 6V0Z", ramp(GOLD, AMBER, dim(AMBER, 0.2), across=True), **stroke(GOLD_RIM, 1.3)),
        oval(0, 0, 22, 9, ramp("#fff0a0", GOLD), **stroke(GOLD_RIM, 1.3)),
        oval(0, 0, 15, 5.5, ramp(mix(AMBER, GOLD, 0.3), "#ffdd66")),
    ]


def gift_base(colour, ribbon):
    """The lower half of a gift, 150 wide, standing on the origin."""
    box = rect(-75, -112, 150, 112, 8, soft(colour), **edge(colour, 3))
    spots = [
        circle(x * 30 + y % 2 * 15, -y * 24 - 10, 5, WHITE, opacity=0.3) for x in range(-3, 3) for y in range(5)
    ]
    return [
        solid("M-73 -106L-60 -128H60L73 -106Z", lit(colour, 0.3), rim=3),
        path("M-64 -110L-56 -123H56L64 -110Z", ramp(dim(colour, 0.55), "#ffd95e")),
        box,
        clipped(box, spots, rect(52, -112, 24, 112, 0, dim(colour, 0.5), opacity=0.22)),
        pad(-16, -112, 32, 112, 1, ribbon),
        shine("M-65 -80V-40", 5, 0.45),
    ]


def gift_lid(colour, ribbon):
    """The lid and bow of a gift, resting on the origin."""
    loop = [
        solid("M0 -40C14 -96 76 -98 66 -58C60 -38 26 -36 0 -40Z", ribbon, ball, rim=2.5),
        path("M10 -43C26 -66 52 -68 48 -54C44 -45 26 -43 10 -43Z", dim(ribbon, 0.3)),
    ]
    return [
        mirrored(loop),
        pad(-86, -40, 172, 40, 11, lit(colour, 0.1), stroke_width=3),
        pad(-18, -40, 36, 40, 1, ribbon),
        pad(-15, -60, 30, 25, 10, ribbon, stroke_width=2.5),
        shine("M-74 -30H-34", 5, 0.55),
    ]


def gift(colour, ribbon):
    """A closed gift, 172 wide and 185 high, standing on the origin."""
    return [
        gift_base(colour, ribbon),
        rect(-74, -100, 148, 10, 0, dim(colour, 0.6), opacity=0.3),
        at(0, -100, gift_lid(colour, ribbon)),
    ]
