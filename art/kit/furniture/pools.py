"""Sunken pools, their steps, their water and what floats on it. The origin is the middle of the far edge."""

import random
from typing import NamedTuple

from .. import CREAM, GOLD, INK, SHADE, WHITE, at, ball, circle, clipped, dim, edge, halo, line, lit, oval, path, poly
from .. import ramp, rect, shine, solid, stroke
from ..room import Model, box, cutout, laid, lighting, rod, slab
from ..room.materials import faced
from ..room.solids import Part
from .finishes import BRASS, IVORY, STEEL
from .plants import GREENS, leaf, peony

WATERLINE = -16


def _shade(width, height, *opacities):
    stops = ((i / (len(opacities) - 1), SHADE, opacity) for i, opacity in enumerate(opacities))
    return lighting(rect(-width / 2, -height, width, height, 0, ramp(*stops)))


class Pool(NamedTuple):
    width: int
    length: int
    depth: int = 76

    @property
    def _spans(self):
        return (-self.width / 2, self.width / 2), (-self.depth, 0), (0, self.length)

    def _opening(self, grown=0):
        return -self.width / 2 - grown, -grown, self.width + 2 * grown, self.length + 2 * grown

    def _sunk(self, model):
        """As much of a model as is seen through the opening."""
        left, back, width, length = self._opening()
        corners = (left, back), (left + width, back), (left + width, length), (left, length)

        def paint(place):
            return clipped(poly([place.point(x, 0, z) for x, z in corners], WHITE), model.paint(place))

        return Model(Part(self._spans, paint))

    def _wall(self, length, lining, frieze, shade):
        band = frieze and at(0, 24 - self.depth, faced(length, 24, frieze))
        return [faced(length, self.depth, lining), band, _shade(length, self.depth, shade + 0.14, shade, shade + 0.06)]

    def basin(self, lining, frieze=None, markings=None):
        """The empty tank. `frieze` is a material along its top, and `markings` a drawing centred on its bottom."""
        bottom = [at(0, self.length, faced(self.width, self.length, lining)), at(0, self.length / 2, markings)]

        def paint(place):
            place, side = place.moved(y=-self.depth), self._wall(self.length, lining, frieze, 0.14)
            flanks = (place.moved(sign * self.width / 2, 0, self.length / 2, -sign * 90) for sign in (-1, 1))
            far = place.upright(self._wall(self.width, lining, frieze, 0.04))
            return [place.level(bottom), [flank.upright(side) for flank in flanks], far]

        return self._sunk(Model(Part(self._spans, paint)))

    def coping(self, colour, joint, pitch=52):
        """The stones around the edge; lay it before the basin."""
        half = self.width // 2
        joints = "".join(f"M{x} -26V0M{x} {self.length}v26" for x in range(-half, half + 1, pitch))
        joints += "".join(f"M{-half} {z}h-26M{half} {z}h26" for z in range(0, self.length + 1, pitch))
        stones = [
            rect(*self._opening(26), 12, ramp(colour, lit(colour, 0.25)), **edge(colour, 1.6)),
            line(joints, joint, 1.6),
            rect(*self._opening(2), 0, lit(colour, 0.6)),
        ]
        return Model(Part(self._spans, lambda place: place.level(stones)))

    def water(self, colour, *afloat, glints=WHITE):
        """`afloat` is `(drawing, x, z)` for each thing that floats."""
        chance = random.Random(colour)

        def ripple(z):
            x, waves = chance.uniform(-0.56, 0.42) * self.width, "t26 0" * chance.randint(1, 3)
            return line(f"M{x:.0f} {z}q13 -11 26 0{waves}", glints, 3, opacity=chance.choice((0.3, 0.45, 0.7)))

        tint = ramp((0, lit(colour, 0.4), 0.72), (0.45, colour, 0.62), (1, dim(colour, 0.1), 0.8))
        sheet = [
            rect(*self._opening(), 0, tint, **stroke(lit(colour, 0.75), 3)),
            lighting(oval(0, self.length * 0.4, self.width * 0.45, self.length * 0.4, halo(glints, 0.4))),
            map(ripple, range(14, self.length, 9)),
            [oval(x, z, r, r, "none", **stroke(glints, 2), opacity=0.55) for _, x, z in afloat for r in (42, 56)],
        ]
        surface = self._sunk(laid(sheet, y=WATERLINE))
        return Model(surface, [cutout(thing, x, 0, z + 24) for thing, x, z in afloat])

    def _treads(self, tread):
        """`tread(reach, ys)` makes each step, from the lowest up."""
        rise = self.depth / 3
        return [tread(reach, (-rise * (i + 1) - 4, -rise * i - 4)) for i, reach in ((2, 96), (1, 68), (0, 40))]

    def ladder(self, metal=STEEL):
        def rail(x):
            bend = [(x, 0, -44), (x, 56, -44), (x, 72, -34), (x, 78, -16), (x, 72, 2), (x, 56, 10)]
            return rod([*bend, (x, -self.depth, 10)], 6, metal)

        rungs = [box(50, (y - 5, y), (2, 20), IVORY) for y in (-56, -32, -8)]
        return Model(rail(-27), rungs, rail(27))

    def roman_steps(self, colour, metal=BRASS):
        def tread(reach, ys):
            return slab(f"M{-reach} 0a{reach} {reach} 0 0 0 {2 * reach} 0Z", ys, colour)

        def handrail(x):
            return rod([(x, 0, -30), (x, 62, -30), (x, 68, -18), (x, 50, 20), (x, -4, 20)], 5, metal)

        return Model(self._treads(tread), handrail(-30), handrail(30))

    def timber_steps(self, wood, rope=CREAM):
        def banister(x):
            posts = [rod([(x, 0, z), (x, top, z)], 8, wood) for z, top in ((-24, 76), (28, 52))]
            return posts, rod([(x, 68, -22), (x * 1.1, 44, 4), (x, 46, 26)], 3.5, rope)

        return Model(self._treads(lambda reach, ys: box(112, ys, (0, reach), wood)), banister(-50), banister(50))

    def pond_life(self):
        """What grows in a pool that has been left alone."""
        puddle = path("M-130 0Q-110 -50 -20 -36T130 -10Q150 40 40 44T-130 0Z", "#6f8a56", **edge("#6f8a56"))
        shoots = [at(0, 0, leaf(58 - abs(turn) / 2, 11, GREENS[1]), turn=turn) for turn in (-52, 48, -24, 20, -2)]
        pond = Model(laid(puddle), cutout(shoots, -40), cutout(at(0, 0, shoots, scale=0.55), 30, z=10))
        return self._sunk(pond.moved(y=-self.depth, z=self.length * 0.3))


def _ring(colour, *details):
    tube = "M-44 -8a44 19 0 1 0 88 0a44 19 0 1 0 -88 0ZM-19 -13a19 6 0 1 1 38 0a19 6 0 1 1 -38 0Z"
    return [solid(tube, colour, ball, rim=1.2), clipped(path(tube, WHITE), details), shine("M-33 -6q6 7 18 8", 2.5)]


def swim_ring(colour):
    return _ring(IVORY, line("M-34 -30L34 14M34 -30L-34 14", colour, 15))


def bird_float(colour, beak=INK):
    """A flamingo or, in white, a swan."""
    neck = "M-30 -8C-50 -26 -20 -44 -26 -60Q-32 -72 -44 -62"
    return [
        solid("M30 -20Q48 -24 54 -38Q58 -14 40 -4Z", colour, rim=1.1),
        _ring(colour),
        line(neck, dim(colour, 0.4), 14),
        line(neck, lit(colour, 0.15), 12),
        solid("M-46 -67Q-60 -62 -57 -48L-43 -56Z", beak, rim=0.8),
        circle(-39, -65, 1.8, INK),
        solid("M-6 0Q8 -14 30 -8Q22 8 -6 0Z", lit(colour, 0.4), rim=0.9),
    ]


def kickboard(colour):
    board = "M-34 -2L-16 -18H22Q44 -14 30 -4Q24 2 10 2H-30Z"
    return [at(0, 4, path(board, dim(colour, 0.25))), solid(board, colour, rim=1), line("M14 -13l-8 9", CREAM, 4)]


def floating_flower(colour):
    pad = path("M0 -2L20 4A26 9 0 1 1 26 -2Z", ramp(GREENS[2], GREENS[0]), **edge(GREENS[0], 1))
    return [pad, at(-3, -9, peony(colour), scale=(1.3, 1))]


def compass_rose(colour, accent=GOLD):
    def points(reach, hue, start):
        return [at(0, 0, poly([(0, -reach), (18, 0), (-18, 0)], hue), turn=start + 90 * i) for i in range(4)]

    return [circle(0, 0, 84, "none", **stroke(colour, 10)), points(80, accent, 45), points(120, colour, 0)]
