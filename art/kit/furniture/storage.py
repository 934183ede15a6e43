"""Consoles, cupboards and bookcases. They stand against a wall, so the origin is under the back."""

import random

from .. import CREAM, GOLD, at, ball, circle, dim, edge, line, lit, pad, ramp, rect, solid, stroke
from ..room import Model, box, cutout, decal, floor_shadow, prism, rod
from .finishes import BRASS, GLASS, IRON, OAK, RATTAN, WALNUT
from .ornaments import round_vase
from .plants import succulent
from .seating import legs
from .trinkets import book_pile, globe, photo_frame

BINDINGS = ("#e8685f", "#f2b84f", "#58b09c", "#5f8fd0", "#9a78c8", "#f3dfc0", "#ef94a8")
CONSOLE_HEIGHT = 116
CONSOLE_DEPTH = 62


def knob(x, y, metal=BRASS):
    return circle(x, y, 3.2, ball(metal), **edge(metal, 0.8))


def front(x, y, width, height, colour, style="framed"):
    """A door or drawer front. Styles: "flat", "framed", "fluted", "cane" and "glazed"."""
    left, top, across, tall = inner = x + 7, y + 7, width - 14, height - 14
    uprights = "".join(f"M{left + step} {top}v{tall}" for step in range(3, int(across), 6))
    levels = "".join(f"M{left} {top + step}h{across}" for step in range(3, int(tall), 6))
    rim = stroke(dim(colour, 0.25), 1.3)
    details = {
        "flat": None,
        "framed": rect(*inner, 1, ramp(dim(colour, 0.1), lit(colour, 0.1)), **rim),
        "fluted": line(uprights, dim(colour, 0.18), 1.4),
        "cane": [rect(*inner, 9, RATTAN, **rim), line(uprights + levels, dim(RATTAN, 0.2), 0.9)],
        "glazed": rect(*inner, 1, ramp(dim(GLASS, 0.18), GLASS), **rim),
    }
    return [pad(x + 1, y + 1, width - 2, height - 2, 2, colour, **stroke(dim(colour, 0.32), 1.1)), details[style]]


def fronts(width, ys, count, colour, style="framed", metal=BRASS, drawers=False):
    """A centred row of doors or drawers between two heights."""
    step, tall = width / count, ys[1] - ys[0]

    def one(index):
        x = index * step - width / 2
        across = step / 2 if drawers else 5.5 if index % 2 else step - 5.5
        return front(x, -ys[1], step, tall, colour, style), knob(x + across, tall / 2 - ys[1], metal)

    return [one(index) for index in range(count)]


def _console(width, things, *parts):
    on_top = things and things.moved(y=CONSOLE_HEIGHT, z=CONSOLE_DEPTH / 2)
    return Model(floor_shadow(width, (0, CONSOLE_DEPTH)), *parts, on_top)


def _console_legs(width, height, colour, **style):
    return Model(legs(width - 24, CONSOLE_DEPTH - 16, height, colour, **style)).moved(z=CONSOLE_DEPTH / 2)


def _console_top(width, colour):
    return box(width + 8, (CONSOLE_HEIGHT - 7, CONSOLE_HEIGHT), (0, CONSOLE_DEPTH + 3), colour, radius=2.5)


def _carcass(width, ys, depth, colour, face):
    return decal(face, z=depth, body=box(width, ys, (0, depth), colour))


def cane_sideboard(wood=OAK, width=210, things=None):
    """`things` is a Model of what stands on the top. All consoles have the same height."""
    body = _carcass(width, (32, 109), CONSOLE_DEPTH, wood, fronts(width - 8, (36, 106), 4, wood, "cane"))
    return _console(width, things, _console_legs(width, 32, wood, splay=5), body, _console_top(width, wood))


def painted_chest(colour, width=210, top=OAK, things=None):
    drawers = [fronts(width - 8, (y, y + 30), 2, colour, drawers=True) for y in (17, 47, 77)]
    body = _carcass(width, (13, 109), CONSOLE_DEPTH, colour, drawers)
    return _console(width, things, _console_legs(width, 13, top, thickness=11), body, _console_top(width, top))


def writing_console(wood=WALNUT, width=210, things=None):
    apron = _carcass(width, (82, 109), CONSOLE_DEPTH, wood, fronts(width - 8, (84, 108), 3, wood, "flat", drawers=True))
    basket = _carcass(64, (27, 62), 50, RATTAN, front(-32, -62, 64, 35, RATTAN, "cane"))
    shelf = [
        box(width - 32, (21, 27), (4, 54), wood),
        basket.moved(x=42),
        cutout(book_pile(*BINDINGS[:4]), -44, 27, 40),
    ]
    return _console(width, things, _console_legs(width, 82, wood), shelf, apron, _console_top(width, wood))


def books(width, seed):
    """A row that starts at the origin."""
    chance, row, x = random.Random(seed), [], 0
    while x < width - 10:
        thick, tall, colour = chance.randint(8, 13), chance.randint(33, 46), chance.choice(BINDINGS)
        bands = line(f"M{x + 2.5} {7 - tall}h{thick - 5}m0 {tall - 14}h{5 - thick}", chance.choice((CREAM, GOLD)), 1.6)
        row += [pad(x, -tall, thick, tall, 1.5, colour, stroke_width=1), bands]
        x += thick
    return row


def shelf_load(width, index):
    """Books and an ornament for one shelf, centred; each index gives another arrangement."""
    ornaments = (
        round_vase("#6fbdb5"),
        photo_frame(),
        succulent(),
        at(0, 0, globe(), scale=0.7),
        book_pile(*BINDINGS[2:5]),
    )
    side = 1 if index % 2 else -1
    row = at(-width / 2 + (44 if side < 0 else 0), 0, books(width - 44, index))
    return [row, at(side * (width / 2 - 22), 0, ornaments[index % len(ornaments)], scale=0.85)]


def _shelves(width, heights, depth, colour, seed):
    return [
        [box(width, (y - 6, y), (3, depth), colour), decal(shelf_load(width - 6, index), y=y, z=depth - 10)]
        for index, y in enumerate(heights, seed)
    ]


def _bookcase(width, height, colour, lining, *parts):
    sides = [box((side * (width / 2 - 8), side * width / 2), (0, height), (0, 46), colour) for side in (-1, 1)]
    return Model(floor_shadow(width, (0, 50)), box(width - 16, (0, height), (0, 3), lining), sides, *parts)


def library_bookcase(wood=WALNUT, width=160, seed=0):
    """As with the other bookcases, each seed fills the shelves differently."""
    cornice = [box(width, (318, 328), (0, 48), wood), box(width + 14, (328, 337), (0, 54), wood, radius=3)]
    plinth = box(width - 16, (0, 14), (3, 46), wood)
    shelves = _shelves(width - 16, range(20, 300, 60), 44, wood, seed)
    return _bookcase(width, 318, wood, dim(wood, 0.4), plinth, shelves, cornice)


def arched_bookcase(colour, lining, width=160, seed=0):
    half = width / 2
    arch = f"M{-half} 0a{half} 62 0 0 1 {width} 0Z"
    recess = [
        solid(f"M{8 - half} 0a{half - 8} 54 0 0 1 {width - 16} 0Z", dim(lining, 0.1)),
        at(0, -1, shelf_load(92, seed + 7), scale=0.85),
    ]
    crown = decal(recess, z=46, body=prism(arch, (0, 46), colour)).moved(y=278)
    cupboard = decal(fronts(width - 16, (6, 90), 2, colour), z=46, body=box(width - 16, (0, 92), (3, 46), colour))
    shelves = _shelves(width - 16, (98, 158, 218), 44, colour, seed)
    return _bookcase(width, 278, colour, lining, cupboard, shelves, box(width - 16, (272, 278), (3, 46), colour), crown)


def open_bookcase(wood=OAK, metal=IRON, width=160, seed=0):
    posts = [rod([(x * width / 2, 0, z), (x * width / 2, 326, z)], 4.5, metal) for z in (2, 46) for x in (-1, 1)]
    braces = decal(line(f"M{-width / 2} -30l{width} -244m0 244l{-width} -244", metal, 2))
    return Model(floor_shadow(width, (0, 50)), braces, posts, _shelves(width - 4, range(30, 300, 64), 46, wood, seed))
