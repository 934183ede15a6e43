"""Statues, silver, paintings and other treasures of a long marriage."""

from .. import CREAM, GOLD, RED, WHITE, around, at, ball, barrel, circle, dim, edge, line, lit, mirrored, oval, pad
from .. import path, rect, row, shadowed, soft, solid
from ..room import Model, box, cutout, floor_shadow, glow, lathe
from ..shapes import HEART
from .finishes import BRASS, IVORY, RATTAN
from .plants import GREENS, STEM, bouquet, leaf, peony
from .salon import fan, scrollwork
from .trinkets import candle
from .wall_art import framed, painting

PLINTH = 112


def waltzing_couple(suit, gown, skin):
    """About 100 high, standing on the origin."""
    man = "M-26 0L-20 -44L-30 -34L-21 -74Q-14 -81 -5 -76L-5 -44L-8 0H-14L-13 -34L-20 0Z"
    woman = "M3 -72Q10 -76 17 -70L12 -52C30 -44 32 -18 46 -6Q20 6 -8 -2Q-4 -34 3 -52Z"
    return [
        line("M-10 -73L-28 -72L-36 -86", suit, 4.5),
        solid(man, suit, rim=0.9),
        solid(woman, gown, ball, rim=0.9),
        line("M7 -46Q6 -20 6 -2M12 -46Q20 -22 24 -3", dim(gown, 0.2), 1.1),
        line("M-12 -70Q-4 -56 11 -56", suit, 4.5),
        line("M9 -70Q-2 -66 -9 -76", skin, 3.2),
        [
            circle(x, y, size, ball(skin), **edge(skin, 0.7))
            for x, y, size in ((-11, -87, 7.5), (20, -87, 4), (12, -82, 7))
        ],
    ]


def swan(colour):
    neck = "M-20 -22C-40 -36 -8 -62 -18 -76Q-26 -84 -32 -72"
    feathers = [at(-2, -16, leaf(length, 13, colour), turn=turn) for length, turn in ((58, 22), (56, 42), (50, 62))]
    return [
        line(neck, dim(colour, 0.35), 11),
        solid("M-31 -24Q-30 0 0 0Q34 0 44 -30Q10 -22 -14 -34Z", colour, ball, rim=1),
        line(neck, colour, 9),
        feathers,
        solid("M-36 -74L-40 -60L-29 -69Z", GOLD, rim=0.8),
    ]


def amphora(colour, metal=BRASS):
    body = "M-14 0Q-3 -8 -6 -16C-40 -44 -30 -66 -9 -72Q-7 -84 -16 -92H16Q7 -84 9 -72C30 -66 40 -44 6 -16Q3 -8 14 0Z"
    return [
        mirrored(line("M10 -82C36 -98 42 -70 25 -58", metal, 3.5)),
        solid(body, colour, ball, rim=1),
        line("M-15 -91H15M-22 -62Q0 -56 22 -62M-13 -1H13", metal, 3),
        at(0, -40, peony(IVORY)),
    ]


def on_column(statue, stone=IVORY):
    profile = [(28, 0), (28, 10), (19, 18), (16, PLINTH - 18), (27, PLINTH - 8), (27, PLINTH)]
    return Model(floor_shadow(56, 56, 28), lathe(profile, stone), cutout(at(0, 0, statue, scale=1.15), y=PLINTH))


def on_plinth(statue, stone, metal=BRASS):
    return Model(
        floor_shadow(60, 60),
        box(60, (0, 10), 60, metal),
        box(46, (10, PLINTH - 8), 46, stone),
        box(60, (PLINTH - 8, PLINTH), 60, metal),
        cutout(at(0, 0, statue, scale=1.15), y=PLINTH),
    )


def candelabrum(metal=BRASS):
    stem = [line("M0 -4V-36M-18 -32C-18 -14 18 -14 18 -32", metal, 3), solid("M-11 0Q0 -14 11 0Z", metal, rim=0.8)]
    candles = [
        at(x, y, candle(24), pad(-8, 0, 16, 4, 2, metal), scale=0.7) for x, y in ((-18, -32), (0, -38), (18, -32))
    ]
    return [glow(0, -54, 44), stem, candles]


def garland(width, *blooms):
    """Leaves and flowers that hang in a curve below the origin."""
    spots = [(width * share / 12, 22 * (1 - (share / 6) ** 2)) for share in range(-6, 7)]
    leaves = [at(x, y, around(3, leaf(14, 6, GREENS[i % 2])), turn=i * 50) for i, (x, y) in enumerate(spots)]
    return [leaves, [at(*spot, blooms[i % len(blooms)], scale=0.7) for i, spot in enumerate(spots[::2])]]


def posy(vase, *blooms):
    """A bouquet with a sprig of parsley tucked in."""
    curls = [at(x, y, around(5, circle(0, -4, 3.2, ball(GREENS[2])))) for x, y in ((36, -88), (46, -80), (26, -92))]
    return [line("M0 -32Q16 -60 36 -86", STEM, 1.6), curls, bouquet(vase, *blooms)]


def _grapes(colour):
    spots = ((-6, 0), (0, -2), (6, 0), (-3, 5), (3, 5), (0, 10))
    return [at(0, -3, leaf(11, 6, GREENS[1]), turn=40), [circle(x, y, 3.8, ball(colour)) for x, y in spots]]


def _fruit():
    heap = ((-7, -15, GOLD), (8, -14, RED), (-17, -5, "#9ccf4f"), (-1, -4, "#ff9a3c"), (16, -4, GOLD))
    return [circle(x, y, 8.5, ball(hue), **edge(hue, 0.7)) for x, y, hue in heap]


def wicker_fruit_basket():
    weave = line("M-24 -12H24M-22 -6H22M-14 -18v18M-5 -18v18M5 -18v18M14 -18v18", dim(RATTAN, 0.3), 1)
    basket = [solid("M-28 -19H28L21 0H-21Z", RATTAN, rim=1), weave]
    return [line("M-25 -18C-28 -64 28 -64 25 -18", dim(RATTAN, 0.15), 3.5), at(0, -19, _fruit()), basket]


def footed_fruit_basket(metal=BRASS):
    dish = solid("M-30 -28H30Q24 -13 4 -12Q2 -4 14 0H-14Q-2 -4 -4 -12Q-24 -13 -30 -28Z", metal, barrel, rim=1)
    return [at(0, -30, _fruit()), dish, at(21, -29, _grapes("#8f55c0"))]


def tiered_fruit_basket(metal):
    def tier(y, scale):
        wires = line("M-28 0H28Q24 14 0 14T-28 0M-14 0Q-12 12 0 14Q12 12 14 0", metal, 2.2)
        return at(0, y, at(0, 7, _fruit()), wires, scale=scale)

    return [
        line("M0 0V-62a5 5 0 1 1 0.1 0", metal, 2.2), tier(-14, 1), tier(-44, 0.62), at(-21, -14, _grapes("#a8d060"))
    ]


def ornate_frame(scene, metal=BRASS):
    corners = mirrored([at(43, y, fan(13, metal), turn=turn) for y, turn in ((-58, 45), (58, 135))])
    return [framed(96, 126, scene, metal, mount=1), corners, at(0, -64, scrollwork(metal), scale=0.55)]


def ribboned_frame(scene, frame, ribbon):
    bow = [mirrored(solid("M0 0C18 -18 26 8 0 0L14 14L6 16Z", ribbon, rim=0.8)), circle(0, 0, 3.5, ball(ribbon))]
    return [line("M-26 -56L0 -78L26 -56", ribbon, 3), at(0, -78, bow), framed(96, 116, scene, frame, mount=4)]


def stepped_frame(scene, frame, metal=BRASS):
    return [pad(-30, -72, 60, 144, 1, metal), pad(-52, -40, 104, 80, 1, metal), framed(92, 126, scene, frame, mount=1)]


def laurel_wreath(metal=BRASS):
    leaves = [at(0, 58, leaf(30, 9, metal), turn=lean) for lean in (60, 120)]
    sprays = [at(0, 0, leaves, turn=-turn) for turn in range(0, 150, 18)]
    rings = mirrored(circle(13, 0, 20, "none", stroke=dim(metal, 0.1), stroke_width=6))
    return shadowed(mirrored(sprays), rings)


def fan_display(*colours):
    return shadowed([at(x, y, fan(56, hue)) for (x, y), hue in zip(((0, -20), (-36, 36), (40, 76)), colours)])


WALTZ = painting(
    ("#4a3f8f", "#e08fa8"),
    circle(0, -8, 28, soft("#fff1c4")),
    oval(0, 46, 60, 14, soft("#7f5aa4")),
    at(-3, 40, waltzing_couple("#3a2f66", RED, "#f6c9a8"), scale=0.68),
)
SWAN_LAKE = painting(
    ("#bfe4f5", "#fff1d6"),
    path("M-50 6Q-24 -22 4 -2T50 -8V20H-50Z", soft("#8fc9a0")),
    rect(-50, 8, 100, 42, 0, soft("#6fb7dc")),
    at(0, 32, swan(WHITE), scale=0.6),
)
ROSES = painting(
    ("#2f5a5c", "#4f8478"),
    rect(-50, 32, 100, 18, 0, soft("#b57a4a")),
    at(0, 40, bouquet(at(0, 0, amphora(IVORY), scale=0.42), peony("#ff8fa8"), peony(CREAM)), scale=0.74),
)
WEDDING_CAKE = painting(
    ("#f6c9d0", "#fbe9d8"),
    [
        [pad(-half, y, 2 * half, 18, 4, CREAM), line(f"M{4 - half} {y + 6}H{half}", RED, 3, stroke_dasharray="0.1 6")]
        for half, y in ((12, -20), (20, -2), (28, 16))
    ],
    pad(-32, 34, 64, 4, 2, BRASS),
    at(0, -30, solid(HEART, RED, rim=1), scale=0.55),
)
STILL_LIFE = painting(
    ("#5a3050", "#8f4f5c"),
    rect(-50, 26, 100, 24, 0, soft(lit(BRASS, 0.4))),
    at(0, 34, footed_fruit_basket(IVORY), scale=1.05),
)
WEDDING_FILM = painting(
    ("#f6dcb0", "#d9a070"),
    rect(-50, 18, 100, 32, 0, soft("#b57a5a")),
    at(0, -28, row(76, *[garland(76, peony(CREAM))] * 3), scale=0.45),
    at(-2, 25, waltzing_couple("#6a4a48", WHITE, "#f6c9a8"), scale=0.4),
    mirrored(at(34, 24, amphora(CREAM), scale=0.26)),
)
