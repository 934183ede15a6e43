"""obstacles/: see-through things that lie on a piece.

cage
glass              the water bubble, also as the duck sends it
hand_wash_bubble   soap foam
"""

from kit import GOLD, PINK, WHITE, at, circle, line, mirrored, pad, radial, rect, shadowed, shine, stroke
from pictures.level.style import STEEL, WATER, bead, board_sheet, bubble, sparkle, tube

sheet = board_sheet("obstacles")


@sheet.picture()
def cage():
    bars = [tube(f"M{x} -30V30", STEEL, 3.6) for x in (-30, -11, 11, 30)]
    rail = [pad(-35, -4.5, 70, 9, 3, "#7f88b5"), mirrored(bead(30, 0, 2.3, GOLD), bead(11, 0, 2.3, GOLD))]
    return shadowed(bars, at(0, -31, rail), at(0, 31, rail), offset=(1, 2), softness=1, opacity=0.5)


@sheet.picture()
def glass():
    film = radial((0, WHITE, 0.08), (0.55, "#c9f3ff", 0.25), (0.85, "#a5e9ff", 0.75), (1, WHITE, 0.9), radius=0.6)
    return [
        rect(-35, -35.5, 70, 71, 24, film, **stroke("#3c9fdb", 3)),
        rect(-34, -34.5, 68, 69, 23, "none", **stroke("#effcff", 2)),
        shine("M-26 -6Q-27 -26 -7 -27", 5.5, opacity=0.95),
        circle(3, -27, 2.6, WHITE),
        line("M27 8Q27 27 8 27", "#ffd6f5", 3.5, opacity=0.9),
        bubble(-19, 20, 4.5),
    ]


@sheet.picture()
def hand_wash_bubble():
    lather = radial(WHITE, WHITE, "#f5c4e6", centre=(0.4, 0.3), radius=0.75)
    suds = (
        (-26, -26, 9), (-13, -29, 6), (-29, -13, 6), (27, -27, 7), (29, 12, 6), (-29, 13, 6),
        (-24, 25, 10), (24, 24, 11), (-9, 27, 8), (7, 28, 7),
    )  # fmt: skip
    return [
        rect(-33, -33, 66, 66, 18, "#ffe3f5", fill_opacity=0.2, **stroke("#fff0fa", 2)),
        [circle(x, y, radius, lather, **stroke("#d98fc6", 1)) for x, y, radius in suds],
        bubble(16, -17, 7, PINK),
        bubble(-17, 6, 5, PINK),
        sparkle(24, 22, 0.5, WATER),
    ]
