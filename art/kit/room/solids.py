"""Solids in true perspective. They add up to a Model, which paints its parts back to front from any Place.

Sizes are in units, with y up and z to the front. A span is `(low, high)`, or one length that is centred on 0.
"""

import itertools
import math
from dataclasses import dataclass
from typing import Callable

from ..colours import dim, lit
from ..outlines import arc, hull, rounded, trace
from ..paint import ball, edge, ramp, soft
from ..shapes import line, path, poly, through
from ..svg import join
from .camera import turned

RIM = 1.3
TOUCHING = 0.01


def span(extent):
    return tuple(sorted(extent)) if isinstance(extent, tuple) else (-extent / 2, extent / 2)


@dataclass(frozen=True)
class Part:
    spans: tuple
    paint: Callable

    def hides(self, other, eye):
        """Whether the eye is on this part's side of every gap between the two. None if they run into each other."""
        sides = [
            eye[axis] > low if low >= other_high - TOUCHING else eye[axis] < high
            for axis, ((low, high), (other_low, other_high)) in enumerate(zip(self.spans, other.spans))
            if low >= other_high - TOUCHING or high <= other_low + TOUCHING
        ]
        return all(sides) if sides else None


def _around(points):
    return tuple((min(values), max(values)) for values in zip(*points))


class Model:
    """Parts, given as models or as lists of them. Parts that run into each other are painted in the order given."""

    def __init__(self, *members):
        self.parts = []
        for member in filter(None, members):
            if isinstance(member, Part):
                self.parts.append(member)
            else:
                self.parts += (member if isinstance(member, Model) else Model(*member)).parts

    def moved(self, x=0, y=0, z=0):
        def shifted(part):
            spans = tuple((low + step, high + step) for (low, high), step in zip(part.spans, (x, y, z)))
            return Part(spans, lambda place: part.paint(place.moved(x, y, z)))

        return Model(map(shifted, self.parts))

    def turned(self, degrees):
        corners = (corner for part in self.parts for corner in itertools.product(*part.spans))
        xs, zs, ys = _around((*turned(x, z, degrees), y) for x, y, z in corners)
        return Model(Part((xs, ys, zs), lambda place: self.paint(place.moved(turn=degrees))))

    def paint(self, place):
        eye, waiting, painted = place.eye, dict(enumerate(self.parts)), []

        def paint_part(index):
            part = waiting.pop(index)
            for other in list(waiting):
                hides = other in waiting and part.hides(waiting[other], eye)
                if hides or (hides is None and other < index):
                    paint_part(other)
            painted.append(part.paint(place))

        while waiting:
            paint_part(min(waiting))
        return join(painted)


def _facet(colour, axis, sign, turn):
    """The fill of a face: brightest on top, darkest where it looks away from the viewer or down."""
    if axis == 1:
        return ramp(lit(colour, 0.16), lit(colour, 0.34)) if sign > 0 else ramp(dim(colour, 0.2), dim(colour, 0.3))
    sideways, _ = turned(sign * (axis == 0), sign * (axis == 2), turn)
    shade = abs(sideways) * (0.16 if sideways > 0 else 0.1)
    return ramp(dim(lit(colour, 0.14), shade), dim(colour, 0.1 + shade))


def box(xs, ys, zs, colour, radius=1.5):
    """A block; with a larger radius, a cushion."""
    spans = span(xs), span(ys), span(zs)
    radius = min(radius, *((high - low) / 2 for low, high in spans))
    inset = radius * (1 - math.sqrt(0.5))  # A rounded edge changes from one face to the next half way round.

    def face(place, axis, sign):
        (left, right), (top, bottom) = (spans[other] for other in range(3) if other != axis)
        level = spans[axis][sign > 0] - sign * inset
        corners = rounded(left + inset, top + inset, right - inset, bottom - inset, radius - inset)
        points = [place.point(*corner[:axis], level, *corner[axis:]) for corner in corners]
        return poly(points, _facet(colour, axis, sign, place.turn))

    def silhouette(place):
        centres = itertools.product(*((low + radius, high - radius) for low, high in spans))
        spheres = [place.moved(*centre) for centre in centres]
        return hull(point for spot in spheres for point in arc(*spot.point(), radius * spot.scale, radius * spot.scale))

    def paint(place):
        outline, eye = silhouette(place), place.eye
        faces = itertools.product(range(3), (-1, 1))
        seen = [(axis, sign) for axis, sign in faces if (eye[axis] - spans[axis][sign > 0]) * sign > 0]
        return [
            poly(outline, ramp(lit(colour, 0.24), dim(colour, 0.2))),
            [face(place, axis, sign) for axis, sign in seen],
            poly(outline, "none", **edge(colour, RIM)),
        ]

    return Model(Part(spans, paint))


def _skin(patches, fill, colour):
    """Overlapping convex patches as one shape with one rim."""
    outline = "".join(through(hull(patch)) for patch in patches)
    return [line(outline, dim(colour, 0.45), RIM * 2), path(outline, fill)]


def _extrusion(ends, axis, colour, fill):
    def paint(place):
        far, near = ends if place.eye[axis] > ends[1][0][axis] else reversed(ends)
        far, near = ([place.point(*point) for point in end] for end in (far, near))
        walls = zip(far, far[1:], near, near[1:])
        return [_skin(walls, soft(dim(colour, 0.16)), colour), poly(near, fill, **edge(colour, RIM * 0.7))]

    return Model(Part(_around(ends[0] + ends[1]), paint))


def prism(outline, zs, colour):
    """An upright, closed SVG outline (y down, like any drawing) with depth."""
    ends = [[(x, -y, z) for x, y in trace(outline)[0]] for z in span(zs)]
    return _extrusion(ends, 2, colour, soft(colour))


def slab(outline, ys, colour):
    """A level, closed SVG outline with thickness."""
    ends = [[(x, y, z) for x, z in trace(outline)[0]] for y in span(ys)]
    return _extrusion(ends, 1, colour, _facet(colour, 1, 1, 0))


def lathe(profile, colour, x=0, z=0, cap=None):
    """A round body from `(radius, y)` pairs, bottom to top. `cap` is the colour of the end that is seen."""
    rings = [[(x + dx, y, z + dz) for dx, dz in arc(0, 0, radius, radius)] for radius, y in profile]
    side = ramp((0, colour), (0.25, lit(colour, 0.3)), (0.55, colour), (1, dim(colour, 0.3)), across=True)

    def paint(place):
        seen = [[place.point(*point) for point in ring] for ring in rings]
        from_above, from_below = place.eye[1] > profile[-1][1], place.eye[1] < profile[0][1]
        return [
            _skin((lower + upper for lower, upper in zip(seen, seen[1:])), side, colour),
            from_above and poly(seen[-1], _facet(cap or colour, 1, 1, 0)),
            from_below and poly(seen[0], ball(cap or dim(colour, 0.2))),
        ]

    return Model(Part(_around(point for ring in rings for point in ring), paint))


def cylinder(radius, ys, colour, x=0, z=0, cap=None):
    return lathe([(radius, y) for y in span(ys)], colour, x, z, cap)


def rod(points, width, colour):
    """A leg, rail or cord through `(x, y, z)` points."""

    def paint(place):
        outline, thickness = through((place.point(*point) for point in points), closed=False), width * place.scale
        return [
            line(outline, dim(colour, 0.45), thickness + RIM * 1.5),
            line(outline, colour, thickness),
            line(outline, lit(colour, 0.3), thickness * 0.3),
        ]

    return Model(Part(_around(points), paint))


def _drawn(position, paint):
    return Model(Part(((-1, 1), (0, 1), (0, 1)), paint)).moved(*position)


def cutout(drawing, x=0, y=0, z=0):
    """A drawing that stands at a point and always faces the viewer: a vase, a plant, a lamp."""
    drawing = join(drawing)
    return _drawn((x, y, z), lambda place: place.facing_viewer(drawing))


def decal(drawing, x=0, y=0, z=0, body=None):
    """A drawing on an upright plane. With `body`, that solid with the drawing on it, which then never come apart."""
    drawing = join(drawing)
    return _attached(_drawn((x, y, z), lambda place: place.upright(drawing)), body)


def laid(drawing, x=0, y=0, z=0, body=None):
    """A drawing on a level plane; `body` as for `decal`."""
    drawing = join(drawing)
    return _attached(_drawn((x, y, z), lambda place: place.level(drawing)), body)


def _attached(drawn, body):
    if body is None:
        return drawn
    spans = _around(corner for part in body.parts for corner in zip(*part.spans))
    return Model(Part(spans, lambda place: body.paint(place) + drawn.paint(place)))
