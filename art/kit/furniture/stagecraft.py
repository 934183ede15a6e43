"""Stages, neon, mirror balls and the lights over a show."""

import math

from .. import INK, WHITE, at, ball, barrel, blur, circle, clipped, dim, edge, line, lit, mirrored, oval, pad, path
from .. import rimmed, row, solid, star_path
from ..outlines import trace
from ..room import Model, cutout, glow, laid, light_cone, lighting, slab
from ..warp import bounds
from .finishes import IRON, STEEL
from .lamps import bulb, hanging

STAGE_HEIGHT = 33


def neon(outline, colour, width=5):
    halo = lighting(line(outline, colour, width * 3.5, opacity=0.55, filter=blur(6)))
    return [halo, line(outline, colour, width), line(outline, lit(colour, 0.8), width * 0.4)]


def _along_front(outline, pitch):
    """Points at even steps along the front of a clockwise plan, which is where it runs to the left."""
    points, ahead = trace(outline)[0], pitch / 2
    for (x, y), (next_x, next_y) in zip(points, points[1:]):
        length = math.hypot(next_x - x, next_y - y)
        while ahead < length:
            if next_x < x:
                yield x + (next_x - x) * ahead / length, y + (next_y - y) * ahead / length
            ahead += pitch
        ahead -= length


def stage(outline, colour, material, trim):
    """`outline` is its plan. Bulbs run along its front edge."""
    plan = path(outline, WHITE)
    left, back, width, depth = bounds(plan).rectangle
    boards = [clipped(plan, at(left, back, material(width, depth))), line(outline, trim, 7)]
    lamp = [glow(0, 0, 15, colour=trim), bulb(0, 0, 4.5)]
    bulbs = [cutout(lamp, x, STAGE_HEIGHT / 2, z) for x, z in _along_front(outline, 44)]
    body = Model(slab(outline, (0, STAGE_HEIGHT), colour), bulbs)
    under = laid(lighting(at(0, 12, path(outline, INK, opacity=0.4, filter=blur(7)))), y=-2)
    return Model(under, laid(boards, y=STAGE_HEIGHT, body=body))


def mirror_ball(radius, tint):
    globe = circle(0, 0, radius, ball(tint), **edge(tint, 1))
    shares = (-0.8, -0.5, -0.17, 0.17, 0.5, 0.8)
    meridians = "".join(f"M0 {-radius}Q{2 * radius * share} 0 0 {radius}" for share in shares)
    parallels = "".join(f"M{-radius} {radius * share}h{2 * radius}" for share in shares)
    facets = clipped(globe, line(meridians + parallels, dim(tint, 0.3), 1))
    glint = path(star_path(radius * 0.45, 2, points=4), WHITE)
    glints = [at(x * radius, y * radius, glint) for x, y in ((-0.5, -0.5), (0.7, 0.4))]
    return [glow(0, 0, radius * 2.4, colour=lit(tint, 0.4)), globe, facets, glints]


def mirror_balls(*tints):
    spots = ((-62, 46, 17), (62, 58, 20), (0, 66, 33))
    return [at(x, 0, hanging(drop, mirror_ball(radius, tint))) for (x, drop, radius), tint in zip(spots, tints)]


def _beam(colour):
    shaft = light_cone([(-10, 0), (10, 0), (62, 290), (-62, 290)], 0.38, lit(colour, 0.15))
    return [shaft, glow(0, 0, 36, colour=lit(colour, 0.3))]


def _lanterns(width, housing, colours):
    """A row of lights that all aim toward the middle."""

    def lantern(index, colour):
        lens = oval(0, 34, 13, 6, ball(lit(colour, 0.35)))
        return at(0, 0, at(0, 34, _beam(colour)), housing, lens, turn=12 * (index / (len(colours) - 1) - 0.5))

    return row(width / len(colours), *(lantern(index, colour) for index, colour in enumerate(colours)))


def _rig(width, bar, lights):
    return [mirrored(line(f"M{width * .42} 0V16", IRON, 4)), at(0, 28, lights), bar]


def truss_lights(width, *colours):
    lattice = f"M{-width / 2} 10h{width}M{-width / 2} 28h{width}m{-width} 0" + "l13 -18l13 18" * (width // 26)
    can = solid("M-8 0H8L14 10V34H-14V10Z", IRON, barrel, rim=1)
    return _rig(width, rimmed(lattice, STEEL, 2.6), _lanterns(width, can, colours))


def barn_door_lights(width, metal, *colours):
    housing = [mirrored(solid("M14 28L28 44L12 40Z", IRON, rim=1)), pad(-16, 2, 32, 32, 7, metal)]
    return _rig(width, pad(-width / 2, 16, width, 12, 6, metal), _lanterns(width, housing, colours))


def orb_lights(width, *colours):
    orb = [line("M0 0V8", STEEL, 5), circle(0, 22, 18, ball(WHITE), **edge(STEEL, 1))]
    bar = [pad(-width / 2, 14, width, 16, 4, INK), neon(f"M{10 - width / 2} 22h{width - 20}", colours[0], 4)]
    return _rig(width, bar, _lanterns(width, orb, colours))
