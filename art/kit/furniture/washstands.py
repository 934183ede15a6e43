"""Washstands, the drawers that fit all of them, wall shelves, and the platforms that baths stand on."""

from .. import at, clipped, dim, line, lit, mirrored, pad, path, ramp, rect, solid
from ..room import Model, box, decal, floor_shadow, glow, laid, slab, wall_shadow
from ..outlines import trace
from .finishes import BRASS, GLASS, IVORY
from .seating import legs
from .storage import fronts

WIDTH, HEIGHT, DEPTH = 250, 122, 72
OPENING = (44, 106)
SHELF_GAP = 62
DECK_HEIGHT = 24


def _carcass(colour, top, bottom, *details):
    low, high = OPENING
    recess = rect(10 - WIDTH / 2, -high, WIDTH - 20, high - low, 2, ramp(dim(colour, 0.6), dim(colour, 0.3)))
    dividers = mirrored(pad(WIDTH / 6 - 6, -high, 5, high - low, 0, colour))
    body = box(WIDTH, (bottom, HEIGHT - 10), (0, DEPTH), colour)
    return [
        floor_shadow(WIDTH, (0, DEPTH)),
        decal([recess, dividers, details], z=DEPTH, body=body),
        box(WIDTH + 12, (HEIGHT - 10, HEIGHT), (0, DEPTH + 5), top, radius=3),
    ]


def cabriole_washstand(colour, top=IVORY, metal=BRASS):
    apron = solid("M-125 -40H125V-30Q70 -38 40 -28Q0 -16 -40 -28Q-70 -38 -125 -30Z", colour)
    leg = solid("M104 -38H125Q132 -24 119 -10L124 0H112Q114 -22 104 -38Z", metal)
    return Model(_carcass(colour, top, 38, apron, mirrored(leg), line("M-16 -31q8 -8 16 0q8 -8 16 0", metal, 2.5)))


def plinth_washstand(colour, top, metal=BRASS):
    reeds = line("".join(f"M{x} -38V-14" for x in range(-117, 120, 9)), dim(colour, 0.22), 2)
    return Model(box(WIDTH - 8, (0, 10), (0, DEPTH - 4), metal), _carcass(colour, top, 10, reeds))


def console_washstand(colour, top, metal=BRASS):
    frame = Model(legs(WIDTH - 14, DEPTH - 12, 38, metal, thickness=5)).moved(z=DEPTH / 2)
    return Model(box(WIDTH - 24, (9, 13), (6, DEPTH - 10), metal), frame, _carcass(colour, top, 38))


def drawers(colour, style, rows=1, metal=BRASS):
    """A drawing for the front of any washstand; `style` as for `storage.front`."""
    low, high = OPENING
    step = (high - low + 4) / rows
    spans = [(low - 2 + i * step, low - 2 + (i + 1) * step) for i in range(rows)]
    return [fronts(WIDTH - 14, ys, 3, colour, style, metal, drawers=True) for ys in spans]


def _pair(board):
    return [at(0, -y, wall_shadow(-54, 0, 108, 6), board) for y in (0, SHELF_GAP)]


def glass_shelves(metal=BRASS):
    """Like the other pairs, it has a board at the origin and another SHELF_GAP above."""
    hoop = line("M-54 14V-104a54 54 0 0 1 108 0V14", metal, 3.5)
    return [_pair(pad(-54, 0, 108, 5, 2, GLASS)), hoop]


def corbel_shelves(colour):
    corbel = solid("M30 6H44V26Q36 26 37 17Q29 16 30 6Z", colour, rim=1)
    return _pair([mirrored(corbel), pad(-56, 0, 112, 8, 3, colour)])


def slung_shelves(wood, strap):
    return [mirrored(line(f"M44 6V{-SHELF_GAP}L48 -140", strap, 3.5)), _pair(pad(-56, 0, 112, 7, 1, wood))]


def deck(outline, colour, material, nosing=BRASS):
    """A platform whose top, a level outline that starts at the wall, is covered with a material."""
    xs, zs = zip(*trace(outline)[0])
    cover = clipped(path(outline, colour), at(min(xs), 0, material(max(xs) - min(xs), max(zs))))
    top = laid([cover, line(outline, nosing, 4)], y=DECK_HEIGHT, body=slab(outline, (0, DECK_HEIGHT), colour))
    spill = at(0, max(zs) - 10, glow(0, 0, 60, 0.7, lit(nosing, 0.7)), scale=(max(xs) / 50, 1))
    return Model(laid(spill, y=-2), top)
