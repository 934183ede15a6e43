"""obstacles/: 2 x 2 stands, drawn empty, and the things on them. Places are in world units, y up. N is a colour.

can_stack, can               nine cans, at x = -0.62, 0, 0.62 and y = 0.42, -0.14, -0.7
bottles_box, bottle_N        four bottles, one of each colour, at x = -0.48, 0.48 and y = 0.48, -0.52
bottles_box_single, juice_N  four glasses of one colour, at the same places
can_stack_full, bottles_box_full, bottles_box_single_full   filled, for use as icons
"""

from kit import CREAM, GOLD, HUES, RED, WHITE, WOOD, at, barrel, circle, dim, edge, line, lit, mirrored, oval, pad, path
from kit import ramp, rect, shine, solid, star_path, stroke
from pictures.level.style import PIXELS_PER_UNIT, STEEL, badge, bead, board_sheet, tube

sheet = board_sheet("obstacles")

CAN_PLACES = [(x, y) for y in (-0.7, -0.14, 0.42) for x in (-0.62, 0, 0.62)]
DRINK_PLACES = [(x, y) for y in (0.48, -0.52) for x in (-0.48, 0.48)]


def placed(places, things):
    return [at(x * PIXELS_PER_UNIT, -y * PIXELS_PER_UNIT, thing) for (x, y), thing in zip(places, things)]


@sheet.picture()
def can():
    return [
        rect(-14, -14, 28, 29, 3, barrel(STEEL), **edge(STEEL, 1.5)),
        rect(-14, -8, 28, 18, 0, barrel(RED)),
        at(0, 1.5, path(star_path(7, 3.4), CREAM)),
        [rect(-15.5, y, 31, 4, 2, barrel(lit(STEEL, 0.4)), **edge(STEEL, 1)) for y in (-16, 12)],
    ]


@sheet.picture()
def can_stack():
    """A fairground booth."""
    stripes = (
        solid(f"M{x * 0.9} -74h{17 * 0.9}L{x + 17} -52a8.5 8.5 0 0 1 -17 0Z", CREAM if index % 2 else RED, rim=1.2)
        for index, x in enumerate(range(-68, 68, 17))
    )
    return [
        rect(-62, -60, 124, 122, 4, ramp("#1f4f73", "#3593a8")),
        mirrored(rect(57, -60, 9, 122, 3, barrel(WOOD), **edge(WOOD, 1.5))),
        pad(-69, 57, 138, 13, 4, WOOD),
        [bead(x, 63.5, 2.6, GOLD) for x in range(-56, 57, 16)],
        stripes,
    ]


def bottle(hue):
    colour = HUES[hue]
    outline = "M-6 -21H6V-14C17 -9 17 -4 17 2V19Q17 25 11 25H-11Q-17 25 -17 19V2C-17 -4 -17 -9 -6 -14Z"
    return [
        solid(outline, colour, shading=barrel),
        pad(-8, -26, 16, 7, 2.5, CREAM),
        circle(0, 9, 11, CREAM, **edge(colour, 1)),
        badge(hue, 0, 9, 0.42, colour),
        shine("M-12 -2Q-11 -7 -6 -9", 2.4),
    ]


def juice(hue):
    colour = HUES[hue]
    glass = "M-18 -16H18L14 22Q14 25 10 25H-10Q-14 25 -14 22Z"
    return [
        tube("M3 -8L7 -24L16 -26", WHITE, 2.5),
        path(glass, "#e6f8ff", opacity=0.6),
        path("M-16 -9H16L13 22H-13Z", barrel(colour)),
        oval(0, -9, 16, 2.5, lit(colour, 0.5)),
        path(glass, "none", **stroke("#eefaff", 1.8)),
        badge(hue, 0, 8, 0.48),
        circle(-16, -16, 6.5, lit(GOLD, 0.55), **stroke(GOLD, 2)),
    ]


@sheet.picture()
def bottles_box():
    """A wooden cabinet."""
    wood = "#b9774a"
    return [
        pad(-66, -68, 132, 136, 7, wood),
        [rect(-56, y, 112, 54, 3, ramp(dim(wood, 0.7), dim(wood, 0.35))) for y in (-57, 2)],
        line("M0 -56V55", wood, 4),
        pad(-60, -3, 120, 6, 2, lit(wood, 0.3)),
        pad(-69, -75, 138, 15, 5, lit(wood, 0.2)),
        pad(-69, 56, 138, 14, 5, lit(wood, 0.2)),
        [mirrored(bead(60, y, 2.8, GOLD)) for y in (-67.5, 63)],
    ]


@sheet.picture()
def bottles_box_single():
    """An arched drinks trolley."""
    mint = "#8fe0cc"
    arch = "M-62 58V-36Q-62 -72 -22 -72H22Q62 -72 62 -36V58Z"
    return [
        path(arch, ramp("#2a4a70", "#4b7f9c")),
        tube(arch, mint, 7),
        pad(-66, -3, 132, 6, 3, CREAM),
        pad(-68, 55, 136, 8, 4, CREAM),
        mirrored(bead(52, 62, 8.5, "#f27868"), bead(52, 62, 3, GOLD)),
        bead(0, -71, 6, GOLD),
    ]


for hue in range(len(HUES)):
    sheet.add(f"bottle_{hue}", bottle(hue))
    sheet.add(f"juice_{hue}", juice(hue))

sheet.add("can_stack_full", can_stack(), placed(CAN_PLACES, [can()] * 9))
sheet.add("bottles_box_full", bottles_box(), placed(DRINK_PLACES, map(bottle, range(4))))
sheet.add("bottles_box_single_full", bottles_box_single(), placed(DRINK_PLACES, [juice(5)] * 4))
