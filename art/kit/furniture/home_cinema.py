"""Televisions, cinema screens, projectors and their stands. What is showing is a scene, as in `wall_art`."""

from .. import CREAM, GOLD, INK, WHITE, around, at, ball, circle, clipped, dim, edge, line, lit, mirrored, oval, pad
from .. import poly, ramp, rect, shadow, solid
from ..room import Model, box, cylinder, decal, floor_shadow, glow, lathe, lighting, wall_shadow
from ..room.openings import curtains
from .finishes import BRASS, IRON, IVORY, OAK, STEEL, WALNUT
from .lamps import bulb
from .seating import legs

STAND_HEIGHT = 92
SCREEN = (390, 210)
SCREEN_CENTRE = -280


def _showing(scene, width, height, radius=2):
    glass = rect(-width / 2, -height / 2, width, height, radius, WHITE)
    gleam = poly(
        [(0, -height), (width * 0.2, -height), (-width * 0.3, height), (-width / 2, height)], WHITE, opacity=0.12
    )
    return clipped(glass, scene(width, height), gleam)


def _set(scene, width, height, case, bezel, radius):
    outer = (-width / 2 - bezel, -height / 2 - bezel, width + 2 * bezel, height + 2 * bezel)
    return [wall_shadow(*outer), pad(*outer, radius + 3, case), _showing(scene, width, height, radius)]


def slim_television(scene, width=190, height=108):
    soundbar = [pad(-width * 0.36, 0, width * 0.72, 12, 6, IRON), line("M-50 6H50", STEEL, 3, stroke_dasharray="0.1 6")]
    return [_set(scene, width, height, INK, 5, 2), at(0, height / 2 + 12, soundbar)]


def retro_television(scene, colour, width=190, height=108):
    knobs = [circle(0, y, 8, ball(CREAM), **edge(colour, 1)) for y in (-34, -10)]
    controls = at(width / 2 - 16, 0, knobs, line("M-9 14h18m-18 9h18m-18 9h18m-18 9h18", dim(colour, 0.35), 3))
    case = (-width / 2 - 8, -height / 2 - 8, width + 16, height + 16)
    aerial = at(0, case[1], line("M-30 -28L0 0L24 -32", STEEL, 3), oval(0, 0, 13, 7, ball(IRON)))
    tube = at(-17, 0, _set(scene, width - 46, height - 12, INK, 3, 18))
    return [wall_shadow(*case, 20), aerial, pad(*case, 20, colour), tube, controls]


def panelled_television(scene, wood=OAK, width=190, height=108):
    slats = [pad(x, -height / 2 - 20, 11, height + 40, 3, wood) for x in range(-width // 2 - 12, width // 2 + 6, 14)]
    return [slats, _set(scene, width - 16, height - 10, IRON, 5, 2)]


def _lit_screen(scene, border):
    width, height = SCREEN
    sheet = pad(-width / 2 - 8, -height / 2 - 8, width + 16, height + 16, 3, border)
    return at(0, SCREEN_CENTRE, glow(0, 0, 290, 0.45), sheet, _showing(scene, width, height))


def _posts(colour, height):
    x = SCREEN[0] / 2 + 14
    return mirrored(
        shadow(x, 0, 30, 6), pad(x - 5, -height, 10, height, 3, colour), pad(x - 20, -10, 40, 10, 3, colour)
    )


def sheet_screen(scene, wood=OAK):
    """A sheet laced between two poles."""
    lacing = line("M-200 -402" + "l12.5 12l12.5 -12" * 16, CREAM, 2)
    return [_posts(wood, 416), _lit_screen(scene, IVORY), pad(-226, -408, 452, 10, 4, wood), lacing]


def marquee_screen(scene, colour):
    width, height = SCREEN[0] + 36, SCREEN[1] + 36
    spots = [(width * (i / 12 - 0.5), side * height / 2) for i in range(13) for side in (-1, 1)]
    spots += [(side * width / 2, height * (i / 7 - 0.5)) for i in range(1, 7) for side in (-1, 1)]
    board = at(0, SCREEN_CENTRE, pad(-width / 2 - 13, -height / 2 - 13, width + 26, height + 26, 16, colour))
    bulbs = at(0, SCREEN_CENTRE, [(glow(x, y, 20), bulb(x, y, 6)) for x, y in spots])
    return [_posts(BRASS, 200), board, _lit_screen(scene, INK), bulbs]


def curtained_screen(scene, velvet):
    drapes = at(0, -140, curtains(470, 272, velvet, "swagged", breadth=62))
    return [_posts(WALNUT, 400), _lit_screen(scene, INK), drapes]


def tripod_stand(wood=OAK):
    top = cylinder(38, (STAND_HEIGHT - 7, STAND_HEIGHT), wood)
    return Model(floor_shadow(66, 66, 33), legs(14, 14, STAND_HEIGHT - 7, wood, splay=22, thickness=5), top)


def suitcase_stand(*colours):
    tall = STAND_HEIGHT / len(colours)

    def case(index, colour):
        width, ys = 100 - 10 * index, (index * tall, (index + 1) * tall)
        fittings = [mirrored(pad(width * 0.26, -tall, 7, tall, 1, CREAM)), line("M-9 -18v6h18v-6", BRASS, 3)]
        return decal(fittings, y=ys[0], z=30, body=box(width, ys, 60, colour, radius=4))

    return Model(floor_shadow(100, 60), [case(index, colour) for index, colour in enumerate(colours)])


def column_stand(colour, top=IVORY):
    profile = [(32, 0), (32, 8), (20, 14), (17, STAND_HEIGHT - 18), (36, STAND_HEIGHT - 7), (36, STAND_HEIGHT)]
    return Model(floor_shadow(64, 64, 32), lathe(profile, colour, cap=top))


def _beam(y):
    """Projectors are seen from behind, so their light fans upward."""
    fan = poly([(-6, y), (-120, y - 110), (90, y - 110), (6, y)], ramp((0, CREAM, 0), (1, CREAM, 0.6)))
    return [lighting(fan), glow(0, y, 44)]


def reel_projector(colour):
    reel = [circle(0, 0, 18, ball(STEEL), **edge(STEEL, 1.2)), around(5, circle(0, -10, 4.2, IRON))]
    body = [pad(-38, -28, 16, 16, 3, BRASS), pad(-26, -38, 54, 34, 6, colour), circle(8, -20, 7, ball(GOLD))]
    return [
        _beam(-30),
        line("M-18 -56L0 -30L22 -54M-16 0v-6M18 0v-6", IRON, 4),
        at(-18, -56, reel),
        at(22, -54, reel),
        body,
    ]


def slide_projector(colour):
    slots = line("".join(f"M{x} -40v10" for x in range(-21, 22, 6)), CREAM, 2)
    carousel = [pad(-26, -43, 52, 17, 5, IRON), slots]
    return [
        _beam(-36),
        carousel,
        pad(-34, -28, 68, 28, 5, colour),
        _lens(-15, -14, 10),
        line("M6 -19h20m-20 9h20", CREAM, 2.5),
    ]


def pod_projector(colour):
    cradle = solid("M-20 0Q-30 -22 -24 -30H24Q30 -22 20 0Z", BRASS)
    shell = [circle(0, -32, 24, ball(colour), **edge(colour, 1.2)), line("M-10 -36h20m-22 7h24m-22 7h20", IRON, 2.4)]
    return [_beam(-56), pad(-11, -63, 22, 14, 3, BRASS), cradle, shell]


def _lens(x, y, radius):
    return [circle(x, y, radius, INK, **edge(lit(BRASS, 0.6), 2)), circle(x, y, radius * 0.6, ball("#9fe0ff"))]
