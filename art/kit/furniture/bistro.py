"""Small tables with their chairs, and the flowerpots of a café."""

from .. import at, ball, barrel, circle, clipped, dim, edge, line, mirrored, pad, rect, rimmed, shadow, solid
from ..room import Model, box, cutout, cylinder, decal, floor_shadow, laid, lathe
from ..room.materials import tiles
from .finishes import IRON, IVORY, WALNUT
from .lamps import hanging
from .plants import bush, pot, trailing_plant
from .seating import legs

SEAT = 50
TABLE = 84
CHAIR_BACKS = {
    "bentwood": "M-16 0C-32 -74 32 -74 16 0M-7 0C-17 -50 17 -50 7 0",
    "heart": "M-14 0Q0 -10 0 -18C-44 -46 -10 -70 0 -46C10 -70 44 -46 0 -18Q0 -10 14 0",
    "ladder": "M-18 0V-58M18 0V-58M-18 -52H18M-18 -37H18M-18 -22H18",
    "cross": "M-18 0V-50Q0 -60 18 -50V0M-18 -48L18 -4M18 -48L-18 -4",
}


def chair(frame, cushion, back):
    """`back` is one of CHAIR_BACKS."""
    bars = rimmed(CHAIR_BACKS[back], frame, 4)
    return Model(
        floor_shadow(40, 40, 20),
        legs(28, 28, SEAT - 9, frame, splay=4, thickness=4),
        cylinder(23, (SEAT - 9, SEAT - 5), frame),
        lathe([(22, SEAT - 5), (22, SEAT - 2), (19, SEAT)], cushion),
        decal(bars, y=SEAT, z=-19),
    )


def tub_chair(colour, feet):
    buttons = [circle(x, 0, 2, dim(colour, 0.3)) for x in (-12, 0, 12)]
    return Model(
        floor_shadow(50, 50),
        legs(36, 36, 32, feet, splay=4, thickness=4),
        box(52, (32, SEAT + 2), (-14, 26), colour, radius=9),
        decal(buttons, y=80, z=-14, body=box(52, (32, 104), (-28, -14), colour, radius=7)),
    )


def marble_table(metal, top=IVORY):
    foot = lathe([(24, 0), (20, 4), (4, 12), (3, 40), (7, 48), (3, 56), (6, TABLE - 6)], metal)
    return Model(floor_shadow(64, 64, 32), foot, cylinder(44, (TABLE - 6, TABLE), metal, cap=top))


def draped_table(cloth, metal=IRON):
    hem = lathe([(47, TABLE - 30), (46.5, TABLE - 25)], IVORY)
    drape = lathe([(46.5, TABLE - 25), (43, TABLE)], cloth)
    doily = circle(0, 0, 30, IVORY, stroke=IVORY, stroke_width=9, stroke_dasharray="0.1 9", stroke_linecap="round")
    frame = legs(30, 30, TABLE - 30, metal, splay=8, thickness=4)
    return Model(floor_shadow(72, 72, 36), frame, hem, laid(doily, y=TABLE, body=drape))


def chequered_table(wood, colour):
    checks = clipped(rect(0, 0, 76, 64, 0, IVORY), tiles(colour, IVORY, size=(12.7, 16))(76, 64))
    top = laid(at(-38, -32, checks), y=TABLE, body=box(86, (TABLE - 8, TABLE), 74, wood))
    return Model(floor_shadow(80, 70), legs(66, 54, TABLE - 8, wood, thickness=6), top)


def table_for_two(table, seat, *fare):
    """`fare` is drawings to stand on the table."""
    served = [cutout(dish, 28 * (i - (len(fare) - 1) / 2), TABLE, 4) for i, dish in enumerate(fare)]
    return Model([seat.turned(-side * 48).moved(side * 76, 0, -8) for side in (-1, 1)], table, served)


def rose_standard(container, bloom):
    crown = at(0, -112, bush(26, 3, size=15, fruit=at(0, 0, bloom, scale=0.65)))
    return [shadow(0, 0, 28, 6), line("M0 -36V-100", WALNUT, 4), at(0, 0, container, scale=0.7), crown]


def milk_churn(colour, bloom):
    churn = solid("M-20 0V-46L-12 -60V-68L-17 -74H17L12 -68V-60L20 -46V0Q0 5 -20 0Z", colour, barrel)
    bands = [line("M-20 -44Q0 -40 20 -44M-20 -8Q0 -4 20 -8", dim(colour, 0.25), 2.4)]
    handles = mirrored(line("M14 -58q14 0 8 14", dim(colour, 0.3), 2.4))
    return [
        shadow(0, 0, 28, 6),
        handles,
        churn,
        bands,
        at(0, -96, bush(26, 6, size=16, fruit=at(0, 0, bloom, scale=0.7))),
    ]


def flower_steps(wood, *blooms):
    def potted(index):
        return [
            pot(width=30, height=22),
            at(0, -32, bush(14, index, size=10, fruit=at(0, 0, blooms[index], scale=0.5))),
        ]

    frame = [
        line("M-30 0L-12 -92M30 0L12 -92", dim(wood, 0.15), 4),
        pad(-38, -26, 76, 5, 2, wood),
        pad(-22, -94, 44, 5, 2, wood),
    ]
    pots = [at(x, y, potted(i)) for i, (x, y) in enumerate(((0, -94), (-19, -26), (19, -26)))]
    return [shadow(0, 0, 38, 6), frame, pots]


def hanging_basket(colour, bloom, drop=40):
    basket = solid("M-27 44Q-26 72 0 72T27 44Z", colour, ball)
    flowers = at(0, 38, at(0, 0, bush(22, 5, size=14, fruit=at(0, 0, bloom, scale=0.6)), scale=(1.2, 0.85)))
    return hanging(drop, line("M0 0L-25 44M0 0L25 44", IRON, 1.4), basket, flowers, metal=IRON)


def macrame_planter(colour, drop=40):
    knots = line("M0 -30L-18 30L0 62L18 30ZM0 62v18m-4 0l4 -16l4 16", IVORY, 2)
    return hanging(drop, at(0, 60, trailing_plant(colour), scale=1.3), knots, circle(0, 62, 3, WALNUT), metal=IVORY)


def hoop_planter(metal, bloom, drop=40):
    hoop = circle(0, 34, 34, "none", **edge(metal, 3.5))
    flowers = at(0, 40, bush(17, 8, size=13, fruit=at(0, 0, bloom, scale=0.5)))
    return hanging(drop, hoop, flowers, solid("M-30 50a34 34 0 0 0 60 0Z", metal, barrel), metal=metal)
