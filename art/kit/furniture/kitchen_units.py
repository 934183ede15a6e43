"""Fitted kitchen furniture. All styles share their sizes, so that any appliance fits any of them."""

from typing import NamedTuple

from .. import at, dim, line, lit, pad
from ..room import Model, box, cutout, decal, floor_shadow, laid, wall_shadow
from .finishes import BRASS
from .kitchenware import crockery, jars
from .seating import legs
from .storage import front, fronts

WORKTOP = 135
DEPTH = 88
BAY = 90  # The width of a built-in appliance.
PLINTH = 14
NICHE = (160, 224)  # The heights of the larder's opening.


class Joinery(NamedTuple):
    colour: str
    style: str  # As for `storage.front`.
    top: str
    metal: str = BRASS

    def doors(self, width, ys, count, **options):
        return fronts(width, ys, count, self.colour, self.style, self.metal, **options)


def _unit(joinery, width, ys, depth, face):
    return decal(face, z=depth, body=box(width, ys, (0, depth), joinery.colour))


def _plinth(joinery, width):
    return [floor_shadow(width, (0, DEPTH)), box(width - 4, (0, PLINTH), (0, DEPTH - 7), dim(joinery.colour, 0.25))]


def _worktop(joinery, width, zs):
    return box(width, (WORKTOP - 9, WORKTOP), zs, joinery.top, radius=2.5)


def base_units(joinery, *widths):
    """A run of cupboards from left to right; those narrower than a BAY are stacks of drawers."""
    total = sum(widths)

    def face(width):
        if width < BAY:
            return [joinery.doors(width, (y, y + 36), 1, drawers=True) for y in (16, 52, 88)]
        return [joinery.doors(width, (16, 96), 2), joinery.doors(width, (96, 124), 1, drawers=True)]

    faces = [at(sum(widths[:i]) + (width - total) / 2, 0, face(width)) for i, width in enumerate(widths)]
    carcass = _unit(joinery, total, (PLINTH, WORKTOP - 9), DEPTH, faces)
    return Model(_plinth(joinery, total), carcass, _worktop(joinery, total, (0, DEPTH + 4)))


def wall_units(joinery, width, display="closed", height=118):
    """`display` is "closed", "glazed" or "open"; the origin is at the bottom."""
    count = max(1, round(width / 52))
    if display == "glazed":
        doors = fronts(width, (2, height - 2), count, joinery.colour, "glazed", joinery.metal)
        wares = (at(width * ((i + 0.5) / count - 0.5), -y, crockery(i + y)) for i in range(count) for y in (11, 46, 81))
        shelves = [line(f"M{8 - width / 2} {-y}h{width - 16}", lit(joinery.colour, 0.2), 2.5) for y in (45, 80)]
        face = [doors, shelves, wares]
    elif display == "open":
        recess = pad(5 - width / 2, -52, width - 10, 47, 2, dim(joinery.colour, 0.3))
        face = [joinery.doors(width, (56, height - 2), count), recess, at(0, -6, jars(int(width / 30)))]
    else:
        face = joinery.doors(width, (2, height - 2), count)
    return Model(
        decal(wall_shadow(-width / 2, -height, width, height + 6)),
        _unit(joinery, width, (0, height), 48, face),
        box(width + 8, (height, height + 8), (0, 53), joinery.colour, radius=3),
    )


def larder(joinery, width=112, height=346, drawers=False):
    """A tall cupboard with a niche for a microwave oven."""
    bottom, top = NICHE
    if drawers:
        lower = [joinery.doors(width, (y, y + 47), 1, drawers=True) for y in (16, 63, 110)]
    else:
        lower = joinery.doors(width, (16, bottom - 3), 2)
    niche = [pad(6 - width / 2, -top, width - 12, top - bottom, 2, dim(joinery.colour, 0.35)), at(0, -bottom, jars(2))]
    face = [lower, niche, joinery.doors(width, (top + 4, height - 2), 2)]
    cornice = box(width + 6, (height, height + 8), (0, DEPTH + 5), joinery.colour, radius=3)
    return Model(_plinth(joinery, width), _unit(joinery, width, (PLINTH, height), DEPTH, face), cornice)


def _island(joinery, width, *base):
    grain = [line(f"M{6 - width / 2} {z}h{width - 12}", lit(joinery.top, 0.08), 1.2) for z in (-24, 0, 24)]
    return Model(floor_shadow(width - 10, 90), *base, laid(grain, y=WORKTOP, body=_worktop(joinery, width, 100)))


def panelled_island(joinery, width=270):
    inner = width - 24
    face = [front(inner * (i / 3 - 0.5), 11 - WORKTOP, inner / 3, 108, joinery.colour, joinery.style) for i in range(3)]
    body = decal(face, z=36, body=box(inner, (PLINTH, WORKTOP - 9), (-44, 36), joinery.colour))
    return _island(joinery, width, box(inner + 6, (0, PLINTH), (-46, 39), dim(joinery.colour, 0.08)), body)


def waterfall_island(joinery, width=270):
    """The worktop runs down both ends to the floor."""
    inner = width - 22
    ends = [box((side * inner / 2, side * width / 2), (0, WORKTOP - 9), 100, joinery.top) for side in (-1, 1)]
    face = front(-inner / 2, 9 - WORKTOP, inner, WORKTOP - 9, joinery.colour, joinery.style)
    return _island(
        joinery, width, ends, decal(face, z=26, body=box(inner, (0, WORKTOP - 9), (-44, 26), joinery.colour))
    )


def farmhouse_island(joinery, width=270):
    """An open work table with a shelf of crockery."""
    inner = width - 20
    drawers = joinery.doors(inner - 8, (96, 124), 3, drawers=True)
    return _island(
        joinery,
        width,
        legs(inner - 14, 72, 94, joinery.colour, thickness=12),
        box(inner - 28, (20, 27), 70, joinery.top),
        [cutout(at(0, 0, crockery(i), scale=1.3), x, 27, 14) for i, x in enumerate(range(-84, 90, 42))],
        decal(drawers, z=42, body=box(inner, (94, WORKTOP - 9), 84, joinery.colour)),
    )
