"""Wardrobes and bedside tables. The origin is under the middle of the back."""

from .. import CREAM, GOLD, WHITE, WOOD, at, circle, clipped, dim, edge, line, lit, mirrored, pad, path, poly, ramp
from .. import rect, soft, solid, stroke
from ..room import Model, box, cutout, cylinder, decal, floor_shadow, lathe, prism, rod
from .celestial import constellation, starfield
from .storage import knob
from .toys import cloud, crescent, toy_star

WIDTH, DEPTH = 166, 64
NIGHTSTAND_HEIGHT, NIGHTSTAND_DEPTH = 78, 52


def _feet(width, depth, height, colour):
    return [
        lathe([(2.5, 0), (5, height)], colour, x, z) for x in (9 - width / 2, width / 2 - 9) for z in (9, depth - 8)
    ]


def _wardrobe(colour, front, crown=None, feet=GOLD):
    body = decal(front, z=DEPTH, body=box(WIDTH, (14, 306), (0, DEPTH), colour))
    cornice = box(WIDTH + 10, (306, 316), (0, DEPTH + 5), colour)
    return Model(floor_shadow(WIDTH, (0, DEPTH)), _feet(WIDTH, DEPTH, 14, feet), body, cornice, crown)


def mirrored_armoire(colour=CREAM):
    pane = "M12 -92V-252A29 29 0 0 1 70 -252V-92Z"
    gleam = poly([(0, -150), (0, -186), (80, -262), (80, -226)], WHITE, opacity=0.4)
    glass = [path(pane, ramp("#d9e6fb", "#b0b9e6", "#e9dff5"), **stroke(GOLD, 2.5)), clipped(path(pane, WHITE), gleam)]
    half = [pad(1, -298, 76, 220, 2, colour), glass, knob(7, -160), pad(1, -72, 76, 50, 2, colour), knob(39, -47)]
    arch = prism("M-84 -316Q-44 -318 -34 -332Q0 -356 34 -332Q44 -318 84 -316Z", (DEPTH - 8, DEPTH), colour)
    return _wardrobe(colour, mirrored(half), decal(at(0, -329, toy_star(9, GOLD)), z=DEPTH, body=arch))


def starry_wardrobe(colour):
    doors = mirrored(pad(1, -298, 76, 276, 2, colour), rect(8, -290, 62, 260, 2, "none", **stroke(GOLD, 1)))
    figures = [
        constellation(((-60, -226), (-46, -250), (-30, -242), (-20, -270))),
        constellation(((20, -62), (34, -90), (58, -82), (52, -54), (20, -62))),
        constellation(((-56, -56), (-40, -84), (-22, -100))),
    ]
    handles = [circle(0, -160, 25, soft(GOLD), **edge(GOLD, 1)), line("M0 -185V-135", dim(GOLD, 0.6), 2.5)]
    return _wardrobe(
        colour, [doors, starfield(-66, -284, 132, 250, 34), figures, at(40, -250, crescent(), scale=0.7), handles]
    )


def cane_wardrobe(wood=WOOD):
    def cane(top, height):
        panel = rect(11, top, 56, height, 28, lit(wood, 0.62), **stroke(dim(wood, 0.25), 2))
        holes = (line(f"M{x} {top}v{height}", wood, 2.6, stroke_dasharray="0.1 6") for x in range(15, 67, 6))
        return [panel, clipped(panel, holes)]

    door = [pad(1, -298, 76, 276, 2, wood), cane(-288, 156), cane(-122, 90), line("M6 -176V-140", GOLD, 3.5)]
    cases = [box((-62, 18), (316, 340), (14, 58), "#7f8fc9", radius=5), cylinder(22, (316, 336), "#e9a9b4", 48, 36)]
    return _wardrobe(wood, mirrored(door), cases, feet=wood)


def _topped(*parts, things):
    return Model(floor_shadow(60, (0, NIGHTSTAND_DEPTH)), parts, things and cutout(things, y=NIGHTSTAND_HEIGHT, z=28))


def drawer_nightstand(colour, fronts=None, legs=GOLD, things=None):
    """`fronts` gives the two drawers colours of their own."""
    drawers = [
        [pad(-26, y, 52, 21, 2, tone), knob(0, y + 10.5)] for y, tone in zip((-70, -46), fronts or (colour,) * 2)
    ]
    body = decal(drawers, z=NIGHTSTAND_DEPTH, body=box(60, (21, 73), (0, NIGHTSTAND_DEPTH), colour))
    top = box(65, (73, NIGHTSTAND_HEIGHT), (0, NIGHTSTAND_DEPTH + 2), colour)
    return _topped(_feet(60, NIGHTSTAND_DEPTH, 21, legs), body, top, things=things)


def fluted_nightstand(colour, top=CREAM, things=None):
    flutes = [line(f"M{x} {-66 - x * x / 110}v58", dim(colour, 0.25), 1.2) for x in (-24, -18, -10, 0, 10, 18, 24)]
    drum = decal([flutes, knob(0, -52)], z=55, body=cylinder(29, (6, 72), colour, z=28))
    return _topped(
        cylinder(25, (0, 6), GOLD, z=28), drum, cylinder(32, (72, NIGHTSTAND_HEIGHT), top, z=28), things=things
    )


def open_nightstand(colour, shelved, things=None):
    """A drawer on long legs, above a shelf that holds the drawing `shelved`."""
    legs = [rod([(x, 0, z), (x, 56, z)], 4, colour) for x in (-27, 27) for z in (4, NIGHTSTAND_DEPTH - 2)]
    front = [pad(-26, -74, 52, 15, 2, lit(colour, 0.2)), knob(0, -66)]
    drawer = decal(front, z=NIGHTSTAND_DEPTH, body=box(62, (56, NIGHTSTAND_HEIGHT), (0, NIGHTSTAND_DEPTH), colour))
    shelf = [box(52, (14, 18), (6, NIGHTSTAND_DEPTH - 4), colour), cutout(shelved, y=18, z=32)]
    return _topped(legs, shelf, drawer, things=things)


def toadstool_nightstand(colour):
    spots = [circle(x, y, size, CREAM) for x, y, size in ((-19, -62, 3.6), (-2, -61, 4.4), (17, -63, 3.4))]
    cap = decal(spots, z=58, body=lathe([(35, 56), (35, 62), (32, 72), (26, NIGHTSTAND_HEIGHT)], colour, z=28))
    door = [solid("M-8 0V-18A8 8 0 0 1 8 -18V0Z", WOOD, rim=1), circle(4, -11, 1.6, GOLD)]
    return _topped(decal(door, z=47, body=lathe([(20, 0), (20, 14), (13, 56)], CREAM, z=28)), cap, things=None)


def block_nightstand(lower, upper):
    """Two giant toy blocks."""

    def block(colour, bottom, x, emblem):
        face = [rect(-22, -34, 44, 29, 4, lit(colour, 0.55)), at(0, -19, emblem)]
        cube = box(56, (0, NIGHTSTAND_HEIGHT / 2), (2, NIGHTSTAND_DEPTH), colour, radius=4)
        return decal(face, z=NIGHTSTAND_DEPTH, body=cube).moved(x, bottom)

    blocks = block(lower, 0, -2, at(0, 2, cloud(), scale=0.42)), block(upper, NIGHTSTAND_HEIGHT / 2, 2, toy_star(12))
    return _topped(blocks, things=None)
