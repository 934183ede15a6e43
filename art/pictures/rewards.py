"""Prizes and what they come in.

gift_1|2|3 with gift_N_base and gift_N_lid: all 200 x 200, so a base and its lid in one rectangle make the closed gift.
coins_1 to coins_6, bundle_1 to bundle_6 and offer: 240 x 200.
wheel_face (turns; eight segments, the first centred at the top, with room for a prize 140 from the middle) and
wheel_rim (stands still; includes the hub): both 500 x 500. wheel_pointer points down.
blueprint_roller: 64 x 560, sliced along its length.
"""

from kit import BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, SHADE, WHITE, WOOD, Sheet, around, at, ball, barrel
from kit import centred, circle, dim, edge, halo, line, lit, mirrored, oval, pad, path, polar, radial, rect, shadow
from kit import shadowed, shine, solid, stroke
from motifs import boosters
from motifs.treasure import coin, gift, gift_base, gift_lid, heart, lying_coin, star, twinkle

sheet = Sheet("rewards")

GIFTS = (("#2fb5ad", "#ffe9b8"), (RED, GOLD), (PURPLE, GOLD))
SEGMENTS = (RED, "#ffc94d", BLUE, ORANGE, PURPLE, GREEN, PINK, "#2fc4c0")
WHEEL_RADIUS = 216


def stack(x, y, count):
    return [at(x + (i * 7 % 5 - 2) * 0.8, y - 14 - i * 8, lying_coin()) for i in range(count)]


def upright_coin(x, y, size=0.55, turn=-12):
    return at(x, y, coin(), scale=size, turn=turn)


def heap(x, y, rows):
    """A mound of loose coins whose lowest row is at y."""
    return [
        at(x + (i - row / 2) * 27, y - (rows - row) * 11, lying_coin(), scale=0.85, turn=(i * 37 + row * 23) % 50 - 25)
        for row in range(rows)
        for i in range(row + 1)
    ]


def sack(colour, contents):
    return [
        oval(0, -112, 46, 12, dim(colour, 0.4), **edge(colour)),
        contents,
        solid("M-34 -88C-88 -50 -78 0 -40 0H40C78 0 88 -50 34 -88Z", colour, ball, rim=2.5),
        solid("M-32 -86L-50 -112Q-26 -100 0 -104Q26 -100 50 -112L32 -86Z", lit(colour, 0.15), rim=2.5),
        pad(-37, -92, 74, 11, 5, GOLD),
        upright_coin(0, -42, turn=0),
    ]


def chest(colour, contents):
    """Open, with its contents heaped above the front."""
    return [
        solid("M-74 -66L-82 -118Q-82 -146 -54 -146H54Q82 -146 82 -118L74 -66Z", GOLD, rim=2.5),
        solid("M-64 -66L-71 -116Q-71 -135 -52 -135H52Q71 -135 71 -116L64 -66Z", dim(colour, 0.35)),
        oval(0, -88, 90, 62, halo("#ffe9a8")),
        contents,
        pad(-76, -66, 152, 66, 8, colour, stroke_width=2.5),
        line("M-74 -38H74M-74 -19H74", dim(colour, 0.25), 2),
        mirrored(pad(54, -66, 18, 67, 3, GOLD), [circle(63, y, 2.5, dim(GOLD, 0.35)) for y in (-42, -14)]),
        pad(-81, -72, 162, 16, 6, GOLD, stroke_width=2),
        solid("M-16 -64H16V-42Q16 -28 0 -24Q-16 -28 -16 -42Z", GOLD, ball, rim=2),
        path("M-2 -46A5 5 0 1 1 2 -46L4 -35H-4Z", SHADE),
    ]


def basket(contents):
    wicker = "#e3aa62"
    weave = "".join(f"M{x + row % 2 * 11} {-42 + row * 12}h12" for row in range(4) for x in range(-52, 40, 22))
    return [
        line("M-58 -56C-66 -176 66 -176 58 -56", dim(wicker, 0.2), 9),
        contents,
        solid("M-70 -56H70L58 -10Q56 2 42 2H-42Q-56 2 -58 -10Z", wicker, rim=2.5),
        line(weave, dim(wicker, 0.25), 3),
        pad(-76, -64, 152, 15, 7, lit(wicker, 0.2), stroke_width=2),
    ]


def goods(*draws, y=-96, size=0.72):
    """Prizes fanned out side by side."""
    placed = ((i - (len(draws) - 1) / 2, draw) for i, draw in enumerate(draws))
    return [at(place * 44, y + abs(place) * 8, draw(), scale=size, turn=place * 10) for place, draw in placed]


def add_prize(name, *parts, size=1):
    glints = [twinkle(x, y, radius, "#fff8d0") for x, y, radius in ((-102, -152, 11), (96, -164, 8), (108, -132, 6))]
    drawing = [shadow(0, -4, 84, 7, softness=4), at(0, 0, parts, scale=size), glints]
    sheet.add(name, at(0, 82, drawing), frame=centred(240, 200))


def wheel_face():
    def segment(colour):
        (left, top), right = polar(WHEEL_RADIUS, -22.5), polar(WHEEL_RADIUS, 22.5)[0]
        outline = f"M0 0L{left:.1f} {top:.1f}A{WHEEL_RADIUS} {WHEEL_RADIUS} 0 0 1 {right:.1f} {top:.1f}Z"
        fill = radial(lit(colour, 0.55), lit(colour, 0.08), dim(colour, 0.1), centre=(0.5, 0.35), radius=0.7)
        return path(outline, fill, **stroke(CREAM, 5))

    return [at(0, 0, segment(colour), turn=45 * i) for i, colour in enumerate(SEGMENTS)]


def wheel_rim():
    bulb = [circle(0, -226, 17, halo("#fff3a0")), circle(0, -226, 7.5, ball("#fff6c8"), **edge(GOLD, 1))]
    return [
        circle(0, 0, WHEEL_RADIUS, radial((0.86, SHADE, 0), (1, SHADE, 0.45))),
        circle(0, 0, 226, "none", **edge(GOLD, 42)),
        circle(0, 0, 226, "none", **stroke(ball(GOLD), 37)),
        circle(0, 0, 226, "none", **stroke("#8d4bd0", 23)),
        around(16, bulb),
        shadowed(circle(0, 0, 44, ball("#8d4bd0"), **stroke(GOLD, 7)), softness=4),
        at(0, -1, star(), scale=0.68),
    ]


for stage, colours in enumerate(GIFTS, 1):
    parts = {"": gift(*colours), "_base": gift_base(*colours), "_lid": at(0, -100, gift_lid(*colours))}
    for suffix, part in parts.items():
        sheet.add(f"gift_{stage}{suffix}", at(0, 94, part), frame=centred(200, 200))

add_prize("coins_1", stack(14, -4, 4), upright_coin(-18, -22), size=1.6)
add_prize("coins_2", stack(-4, -12, 7), stack(30, -2, 4), stack(-36, -2, 3), upright_coin(-4, -20, 0.5), size=1.55)
add_prize(
    "coins_3",
    [stack(*place) for place in ((-20, -16, 10), (22, -14, 8), (-50, -4, 5), (50, -2, 4), (-10, 0, 4))],
    upright_coin(22, -20, 0.5),
    size=1.35,
)
add_prize("coins_4", sack("#cf8f55", heap(0, -100, 3)), stack(-66, 4, 3), stack(66, 4, 5), size=1.1)
add_prize("coins_5", chest(WOOD, heap(0, -64, 5)), upright_coin(76, -18))
add_prize(
    "coins_6",
    chest(RED, [heap(0, -64, 5), upright_coin(-30, -104), upright_coin(22, -116, turn=15)]),
    [stack(*place) for place in ((-86, 0, 8), (86, 0, 10), (-58, 8, 3), (52, 8, 2))],
    size=1.05,
)
add_prize("bundle_1", sack("#2fb5ad", goods(boosters.rocket, y=-128)), at(58, -26, heart(), scale=0.65, turn=12))
add_prize("bundle_2", basket(goods(boosters.bomb, boosters.rocket, y=-92, size=0.85)), stack(72, 6, 4))
add_prize("bundle_3", basket(goods(boosters.pinwheel, heart, boosters.hammer)), stack(-74, 6, 4), stack(74, 6, 6))
add_prize("bundle_4", chest("#2fb5ad", goods(boosters.bomb, heart, boosters.rocket)), stack(84, 6, 4))
add_prize(
    "bundle_5",
    chest(BLUE, goods(boosters.pot, boosters.pinwheel, boosters.bomb, boosters.rocket, y=-104)),
    stack(-84, 6, 6),
    at(78, -24, heart(), scale=0.65, turn=12),
)
add_prize(
    "bundle_6",
    chest(PURPLE, [goods(boosters.pinwheel, star, boosters.rocket, y=-130), heap(0, -60, 5)]),
    [stack(*place) for place in ((-88, 0, 9), (88, 0, 9))],
    at(-66, -20, boosters.bomb(), scale=0.65),
    at(66, -20, heart(), scale=0.65, turn=12),
)
add_prize(
    "offer",
    at(-62, -96, boosters.pinwheel(), scale=0.85),
    at(66, -100, boosters.rocket(), scale=0.9),
    at(0, 0, gift(PINK, GOLD), scale=0.8),
    stack(-72, 6, 5),
    at(70, -24, heart(), scale=0.7, turn=12),
)

sheet.add("wheel_face", wheel_face(), frame=centred(500, 500))
sheet.add("wheel_rim", wheel_rim(), frame=centred(500, 500))
sheet.add(
    "wheel_pointer",
    shadowed(solid("M0 38C-46 -12 -24 -38 0 -38C24 -38 46 -12 0 38Z", RED, ball, **stroke(CREAM, 4))),
    circle(0, -13, 10, ball(GOLD), **edge(GOLD, 1.5)),
    frame=centred(72, 96),
)
sheet.add(
    "blueprint_roller",
    [oval(0, y, 13, 12, ball(WOOD), **edge(WOOD)) for y in (-266, 266)],
    rect(-24, -254, 48, 508, 8, barrel("#4a8ce8"), **edge("#4a8ce8", 2.5)),
    [rect(-27, y, 54, 12, 5, barrel(GOLD), **edge(GOLD)) for y in (-258, 246)],
    shine("M-11 -232V232", 3, 0.4),
    line("M12 -244V244", WHITE, 1, opacity=0.3),
    frame=centred(64, 560),
    border=(0, 52, 0, 52),
)
