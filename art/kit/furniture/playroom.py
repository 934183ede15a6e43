"""Children's furniture: toy cabinets, window seats and play tables."""

from .. import CREAM, GOLD, HEART, WHITE, WOOD, around, at, ball, barrel, circle, clipped, dim, line, lit, mirrored, pad
from .. import path, ramp, rect, shadowed, shine, soft, solid, stroke
from ..room import Model, box, cutout, cylinder, decal, floor_shadow, laid, prism, rod, slab, wall_shadow
from .finishes import GLASS
from .storage import knob
from .toys import CANDY, CORAL, LILAC, MINT, SKY, SUN, beach_ball, block_tower, bunny, cloud, lump, teddy, toy_dinosaur
from .toys import toy_fish, toy_star
from .trinkets import book_pile, pencil_pot, teapot

CABINET_HEIGHT, SEAT_HEIGHT, SEAT_WIDTH = 180, 66, 290


def _recess(x, y, width, height, colour):
    return rect(x, y, width, height, 3, ramp(dim(colour, 0.45), dim(colour, 0.18)))


def picture_books(count):
    """Standing to the right of the origin."""
    return [
        pad(i * 8, -30 - i * 7 % 9, 8, 30 + i * 7 % 9, 1.5, CANDY[i % len(CANDY)], stroke_width=1) for i in range(count)
    ]


def _toy_box(width, colour):
    return [pad(-width / 2, -38, width, 38, 5, colour), at(0, -18, toy_star(10, CREAM))]


def _cabinet(colour, front):
    body = decal(front, z=56, body=box(140, (0, CABINET_HEIGHT - 7), (0, 56), colour))
    top = box(148, (CABINET_HEIGHT - 7, CABINET_HEIGHT), (0, 60), colour, radius=3)
    return Model(floor_shadow(140, (0, 56)), body, top)


def cubby_cabinet(colour=CREAM):
    contents = (
        at(-26, 0, picture_books(6)),
        _toy_box(52, CORAL),
        _toy_box(52, SKY),
        at(0, 0, teddy(), scale=0.64),
        beach_ball(),
        _toy_box(52, SUN),
    )
    cells = ((x, y) for y in (-119, -64, -9) for x in (-33, 33))
    return _cabinet(
        colour, [at(x, y, _recess(-30, -49, 60, 49, colour), thing) for (x, y), thing in zip(cells, contents)]
    )


def rainbow_dresser(colour=CREAM):
    def drawer(y, tone):
        return [pad(-63, y, 126, 28, 6, tone), mirrored(at(34, y + 15, cloud(), scale=0.25))]

    return _cabinet(colour, [drawer(-167 + 32 * row, tone) for row, tone in enumerate(CANDY)])


def townhouse_cabinet(colour=SKY):
    """Its doors are the front of a little house."""
    pane = [rect(-12, -17, 24, 34, 10, ramp("#fff3c0", SUN)), line("M0 -17V17M-12 0H12", CREAM, 2.4)]
    window = [pad(-15, -20, 30, 40, 11, CREAM), pane, pad(-17, 16, 34, 7, 2, CORAL)]
    tiles = [solid(f"M{x} -173h20v9a10 10 0 0 1 -20 0Z", CORAL, rim=1) for x in range(-70, 70, 20)]
    door = [
        solid("M-18 -2V-54A18 18 0 0 1 18 -54V-2Z", CORAL),
        knob(10, -32),
        at(0, -52, path(HEART, CREAM), scale=0.35),
    ]
    windows = [at(x, y, window) for x, y in ((-44, -120), (0, -120), (44, -120), (-44, -52), (44, -52))]
    return _cabinet(colour, [tiles, line("M-70 -84H70", CREAM, 4), windows, door])


def _window_seat(colour, cushion, front):
    body = decal(front, z=66, body=box(SEAT_WIDTH, (0, 50), (0, 66), colour))
    return Model(
        floor_shadow(SEAT_WIDTH, (0, 66)), body, box(SEAT_WIDTH + 4, (50, SEAT_HEIGHT), (0, 70), cushion, radius=8)
    )


def drawer_window_seat(cushion, colour=CREAM):
    drawers = [
        [pad(x - 44, -43, 88, 35, 4, lit(tone, 0.3)), at(x, -25, toy_star(8, CREAM))]
        for x, tone in ((-93, CORAL), (0, SUN), (93, SKY))
    ]
    return _window_seat(colour, cushion, drawers)


def library_window_seat(cushion, colour=WOOD):
    contents = (
        at(-40, 0, picture_books(9)),
        _toy_box(66, LILAC),
        [at(-40, 0, picture_books(4)), at(18, 0, book_pile(*CANDY[:3]))],
    )
    bays = [at(x, -5, _recess(-43, -41, 86, 41, colour), thing) for x, thing in zip((-94, 0, 94), contents)]
    return _window_seat(colour, cushion, bays)


def wave_window_seat(cushion, colour=SKY):
    portholes = [[circle(x, -32, 11, ball(SUN)), circle(x, -32, 7, ball("#d9f3ff"))] for x in (-100, -34, 34, 100)]
    waves = path("M-145 0V-18" + "q14.5 16 29 0" * 10 + "V0Z", lit(colour, 0.65))
    return _window_seat(colour, cushion, [portholes, waves])


def _little_chair(colour, back):
    legs = [rod([(x, 0, z), (x, 36, z)], 5, WOOD) for x in (-16, 16) for z in (-15, 15)]
    return Model(floor_shadow(38, 36), legs, box(44, (36, 43), 42, colour, radius=3), prism(back, (-21, -15), colour))


def _play_table(top, seats, things):
    legs = [rod([(x * 1.15, 0, z * 1.15), (x, 60, z)], 7, WOOD) for x in (-34, 34) for z in (-26, 26)]
    left, right = seats
    chairs = left.turned(50).moved(-96, 0, -6), right.turned(-50).moved(96, 0, -6)
    return Model(floor_shadow(96, 76), legs, top, cutout(things, y=68, z=4), chairs)


def tea_party_table():
    ears = "M-19 -43V-70Q-26 -112 -12 -112Q-3 -110 -4 -80H4Q3 -110 12 -112Q26 -112 19 -70V-43Z"
    cups = mirrored(solid("M27 -8H41Q40 3 34 3Q28 3 27 -8Z", SUN, rim=1))
    seats = _little_chair(CORAL, ears), _little_chair(MINT, ears)
    return _play_table(cylinder(58, (60, 68), CREAM), seats, [teapot(LILAC), cups])


def drawing_table():
    crown = "M-20 -43V-96L-10 -84L0 -100L10 -84L20 -96V-43Z"
    sketch = [rect(-26, -20, 52, 40, 1, "#ffffff"), circle(-10, -5, 8, SUN), line("M-20 12q10 -10 20 0t20 0", MINT, 4)]
    top = laid([at(-20, 16, sketch, turn=-12)], y=68, body=box(116, (60, 68), 90, SKY, radius=4))
    return _play_table(top, (_little_chair(SUN, crown), _little_chair(LILAC, crown)), at(30, -2, pencil_pot(CORAL)))


def flower_table():
    petals = "M0 -46" + "".join(
        f"A24 24 0 0 1 {x} {y}" for x, y in ((40, -23), (40, 23), (0, 46), (-40, 23), (-40, -23), (0, -46))
    )
    bear = "M-18 -43Q-26 -64 -19 -78A9 9 0 1 1 -7 -88H7A9 9 0 1 1 19 -78Q26 -64 18 -43Z"
    top = laid(circle(0, 0, 28, SUN), y=68, body=slab(petals + "Z", (60, 68), "#ffb0c4"))
    return _play_table(top, (_little_chair(SKY, bear), _little_chair(SUN, bear)), at(0, 2, block_tower(), scale=0.62))


def portraits():
    """Three soft toys in round frames, for a wall."""

    def portrait(sitter, frame):
        ground = circle(0, 0, 33, ramp(CREAM, lit(frame, 0.6)))
        return [
            wall_shadow(-38, -38, 76, 76, 38),
            lump(0, 0, 39, 39, frame),
            ground,
            clipped(ground, at(0, 52, sitter)),
        ]

    sitters = ((teddy(), SUN), (at(0, 6, bunny()), CORAL), (at(-18, 4, toy_dinosaur()), LILAC))
    return [at(x, 8, portrait(*sitter)) for x, sitter in zip((-96, 0, 96), sitters)]


def swimming_medals():
    """Hung from a wave-shaped rail, either side of a lifebuoy."""

    def medal(x, drop, ribbon):
        return [
            line(f"M{x - 7} -14L{x} {drop}L{x + 7} -14", ribbon, 4),
            lump(x, drop + 6, 10, 10, GOLD),
            at(x, drop + 6, toy_star(6, CREAM)),
        ]

    rail = solid("M0 -10V-34" + "q14 20 28 0" * 4 + "V-10Z", SKY)
    side = [[medal(x, 14 + x % 17, ribbon) for x, ribbon in zip((20, 56, 92), (CORAL, LILAC, MINT))], rail]
    buoy = [
        circle(0, 0, 31, "none", **stroke(dim(CORAL, 0.4), 21)),
        circle(0, 0, 31, "none", **stroke(CREAM, 18.5)),
        around(4, line("M-11 -29Q0 -33 11 -29", CORAL, 18.5, stroke_linecap="butt")),
    ]
    return shadowed(mirrored(at(48, 0, side)), at(0, -6, buoy))


def fish_bowl():
    glass = "M-14 0C-38 -16 -30 -42 -16 -48H16C30 -42 38 -16 14 0Z"
    water = clipped(path(glass, WHITE), rect(-40, -38, 80, 38, 0, soft(SKY)), rect(-40, -7, 80, 7, 0, SUN))
    return [
        solid(glass, GLASS),
        water,
        at(2, -22, toy_fish("#ff9a3c"), scale=0.6),
        shine("M-21 -18Q-24 -30 -16 -39", 2.5),
    ]


def trophy():
    handles = mirrored(line("M15 -54C34 -56 28 -34 11 -34", dim(GOLD, 0.15), 3.5))
    cup = solid("M-18 -60H18Q18 -30 3 -26V-16L11 -11H-11L-3 -16V-26Q-18 -30 -18 -60Z", GOLD, barrel)
    return [handles, cup, at(0, -45, toy_star(8, CREAM)), pad(-16, -11, 32, 11, 2, LILAC)]
