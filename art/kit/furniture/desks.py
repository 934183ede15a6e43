"""Desks and console tables. Those of a kind share a height, so that the same things can stand on any of them."""

from .. import GOLD, INK, WOOD, at, dim, line, lit, mirrored, pad, rect, stroke
from ..room import Model, box, cutout, decal, floor_shadow, laid, lathe, rod
from .storage import knob

DESK_HEIGHT, DESK_WIDTH, DESK_DEPTH = 108, 270, 100
CONSOLE_HEIGHT, CONSOLE_WIDTH, CONSOLE_DEPTH = 114, 196, 52


def _desk(*parts, top, blotter):
    slab = box(DESK_WIDTH, (DESK_HEIGHT - 9, DESK_HEIGHT), DESK_DEPTH, top, radius=3)
    mat = rect(-66, -36, 120, 70, 5, blotter, **stroke(lit(blotter, 0.4), 1.5))
    return Model(floor_shadow(DESK_WIDTH - 10, DESK_DEPTH - 10), parts, laid(mat, y=DESK_HEIGHT, body=slab))


def pedestal_desk(wood, blotter):
    def pedestal(x):
        drawers = [[pad(-31, y, 62, 25, 2, wood), line(f"M-9 {y + 11}q9 8 18 0", GOLD, 2.6)] for y in (-94, -66, -38)]
        body = decal(drawers, z=44, body=box(74, (8, 99), 88, wood))
        return Model(box(78, (0, 8), 92, dim(wood, 0.15)), body).moved(x)

    apron = decal([pad(-50, -95, 100, 16, 2, wood), knob(0, -87)], z=40, body=box(110, (75, 99), 80, wood))
    return _desk(pedestal(-92), pedestal(92), apron, top=wood, blotter=blotter)


def trestle_desk(top, blotter, frame=INK):
    def trestle(x):
        legs = [rod([(x + spread, 0, z), (x, 99, z)], 6, frame) for spread in (-28, 28) for z in (-40, 40)]
        return legs, box((x - 17, x + 17), (32, 37), 76, top)

    return _desk(trestle(-96), trestle(96), rod([(-78, 78, 0), (78, 78, 0)], 5, frame), top=top, blotter=blotter)


def retro_desk(wood, blotter, fronts):
    """A drawer box in the colours `fronts`, hung between splayed legs."""
    legs = [
        rod([(x * 122, 0, z * 1.1), (x * 108, 78 if x < 0 else 42, z)], 6, wood) for x in (-1, 1) for z in (-36, 36)
    ]
    drawers = [[pad(48, y, 72, 23, 3, tone), knob(84, y + 11)] for y, tone in zip((-96, -70), fronts)]
    shallow = [pad(-119, -96, 154, 15, 3, lit(wood, 0.6)), knob(-42, -88)]
    boxes = [
        decal(drawers, z=44, body=box((42, 126), (42, 99), 88, wood, radius=4)),
        decal(shallow, z=44, body=box((-126, 42), (78, 99), 88, wood, radius=3)),
    ]
    return _desk(legs, boxes, top=wood, blotter=blotter)


def _console(*parts, top):
    slab = box(CONSOLE_WIDTH, (CONSOLE_HEIGHT - 7, CONSOLE_HEIGHT), (0, CONSOLE_DEPTH), top, radius=2)
    return Model(floor_shadow(CONSOLE_WIDTH - 8, (0, CONSOLE_DEPTH)), parts, slab)


def _corners():
    return [(x, z) for x in (-86, 86) for z in (7, CONSOLE_DEPTH - 7)]


def sunray_console(colour):
    rays = [line(f"M2 -66L{x} {y}", GOLD, 1.2) for x, y in ((30, -100), (60, -100), (88, -100), (88, -82), (88, -66))]
    quarter = [rays, at(0, -132, rays, scale=(1, -1))]
    door = [pad(1, -103, 90, 74, 2, colour), quarter, pad(2, -78, 9, 24, 4, GOLD)]
    body = decal(mirrored(door), z=CONSOLE_DEPTH - 2, body=box(190, (25, 107), (0, CONSOLE_DEPTH - 2), colour))
    return _console([lathe([(2.5, 0), (5, 25)], GOLD, x, z) for x, z in _corners()], body, top="#f4ece4")


def turned_console(shelved, wood=WOOD):
    """Three drawers on turned legs, above a shelf that holds the drawing `shelved`."""
    profile = [(3, 0), (5, 12), (3, 30), (6.5, 62), (3.5, 70), (6, 76), (4, 83)]
    drawers = [[pad(x - 28, -103, 56, 17, 2, wood), knob(x, -94)] for x in (-60, 0, 60)]
    apron = decal(drawers, z=CONSOLE_DEPTH - 2, body=box(188, (83, 107), (0, CONSOLE_DEPTH - 2), wood))
    shelf = [box(160, (16, 22), (4, CONSOLE_DEPTH - 6), wood), cutout(shelved, y=22, z=30)]
    return _console([lathe(profile, wood, x, z) for x, z in _corners()], shelf, apron, top=wood)


def plan_chest(colour, wood=WOOD):
    """An architect's chest of wide, shallow drawers."""

    def drawer(y):
        label = rect(-10, y + 4, 20, 8, 1, "#fff6e6", **stroke(GOLD, 1.4))
        return [pad(-89, y, 178, 16, 1, colour), label, mirrored(line(f"M46 {y + 8}h18", GOLD, 3))]

    front = [drawer(y) for y in range(-104, -24, 18)]
    body = decal(front, z=CONSOLE_DEPTH - 2, body=box(190, (11, 107), (0, CONSOLE_DEPTH - 2), colour))
    return _console([lathe([(4, 0), (6, 11)], wood, x, z) for x, z in _corners()], body, top=wood)
