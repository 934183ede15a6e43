"""Lamps and wall pieces after the night sky."""

import random

from .. import CREAM, GOLD, WHITE, around, at, ball, circle, clipped, dim, edge, line, lit, oval, pad, path, polar, poly
from .. import radial, ramp, rect, shadow, shadowed, soft, star_path, stroke, through
from ..room import glow
from ..room.light import LAMPLIGHT
from .finishes import BRASS
from .lamps import hanging

NIGHT = "#35357e"
PLANETS = ("#f08a6c", "#6fb7e8", "#f2c46d", "#b79ae6", "#7fd3c0")


def starfield(x, y, width, height, count, colour=CREAM):
    chance = random.Random(count)

    def twinkle():
        size = chance.choice((2, 2, 2.5, 3, 5))
        spot = x + chance.random() * width, y + chance.random() * height
        return at(*spot, path(star_path(size, size * 0.35, points=4), colour))

    return [twinkle() for _ in range(count)]


def constellation(points, colour=GOLD):
    stars = [at(x, y, path(star_path(4.5, 2), colour)) for x, y in points]
    return [line(through(points, closed=False), colour, 0.9, opacity=0.8), stars]


def planet(radius, colour, ringed=False):
    bands = (oval(0, y * radius, radius * 1.2, radius * 0.12, lit(colour, 0.5), opacity=0.6) for y in (-0.35, 0.2))
    body = [circle(0, 0, radius, ball(colour), **edge(colour, 1)), clipped(circle(0, 0, radius, WHITE), bands)]
    reach = radius * 1.75

    def half_ring(sweep):
        return ringed and line(f"M{-reach} 0A{reach} {radius * 0.4} 0 0 {sweep} {reach} 0", GOLD, radius * 0.2)

    return at(0, 0, half_ring(1), body, half_ring(0), turn=-18)


def glowing_moon(radius):
    craters = (circle(x, y, size, "#e8bf7a", opacity=0.45) for x, y, size in ((-7, -6, 5), (8, 3, 4), (-3, 10, 3)))
    face = circle(
        0, 0, 20, radial(WHITE, "#fff1c4", "#f5cf87", centre=(0.4, 0.35), radius=0.7), **stroke("#d9ad6a", 0.8)
    )
    return at(0, 0, glow(0, 0, 52), face, craters, scale=radius / 20)


def star_lantern(radius, colour=GOLD):
    facet = poly([(0, 0), (0, -radius), polar(radius / 2, 36)], lit(colour, 0.65))
    star = path(star_path(radius, radius / 2), colour, **stroke(dim(colour, 0.3), 1.3))
    return [glow(0, 0, radius * 2.1), star, around(5, facet)]


def crystal_lantern(radius, metal=BRASS):
    cage = "M0 -24L17 -6L11 20H-11L-17 -6ZM0 -24L-7 -4L-4 20M0 -24L7 -4L4 20M-17 -6L-7 -4H7L17 -6"
    glass = [glow(0, 0, 48), path(cage, "#fff3d0", opacity=0.75), oval(0, 3, 5, 7, WHITE)]
    return at(0, 0, glass, line(cage, metal, 1.7), scale=radius / 20)


def orbit_chandelier(drop=62):
    rings = [oval(0, 0, radius, radius * 0.24, "none", **stroke(BRASS, 2.4)) for radius in (48, 84)]
    places = ((-82, -4, 9), (44, -6, 7), (-30, 10, 7), (66, 13, 11), (-48, 18, 6))
    worlds = (at(x, y, planet(size, colour, size > 10)) for (x, y, size), colour in zip(places, PLANETS))
    return hanging(drop, line(f"M-84 0L0 {12 - drop}L84 0", BRASS, 1), rings, glowing_moon(19), worlds)


def starburst_chandelier(drop=66):
    long_arm = [
        line("M0 0V-62", BRASS, 2.2),
        at(0, -66, glow(0, 0, 18), circle(0, 0, 7.5, ball(LAMPLIGHT), **edge(GOLD, 0.8))),
    ]
    short_arm = at(0, 0, line("M0 0V-42", BRASS, 1.5), at(0, -45, path(star_path(7, 3), GOLD)), turn=18)
    burst = at(0, 0, at(0, 0, around(10, long_arm, short_arm), turn=18), scale=(1.1, 0.72))
    return hanging(drop, glow(0, 0, 100, 0.55), burst, circle(0, 0, 11, ball(BRASS), **edge(BRASS, 1)))


def stardrop_chandelier(drop=34):
    def strand(x):
        length = 62 - abs(x) * 0.55 - x % 28
        return [line(f"M{x} 0V{length}", CREAM, 2.6, stroke_dasharray="0.1 5"), at(x, length + 6, star_lantern(9))]

    crown = [line(f"M-70 0L0 {6 - drop}L70 0", BRASS, 1.2), pad(-76, -5, 152, 10, 5, BRASS)]
    return hanging(drop, glow(0, 26, 90, 0.5), map(strand, range(-70, 71, 14)), crown)


def moon_phases():
    """Seven moons that wax and wane along an arc."""

    def moon(index):
        radius = 25 - abs(index) * 3.6
        disc = circle(0, 0, radius, WHITE)
        dark = index and circle(-index / abs(index) * radius * (2 - abs(index) * 0.52), 0, radius, NIGHT)
        face = [clipped(disc, glowing_moon(radius), dark), circle(0, 0, radius, "none", **stroke(BRASS, 2.4))]
        return at(index * (52 - abs(index) * 3.2), index * index * 3.4, face)

    return shadowed(map(moon, range(-3, 4)))


def star_charts():
    """Three framed constellations."""
    figures = (
        ((-22, 20), (-12, 6), (-2, 2), (6, -8), (4, -22), (20, -24), (20, -10), (6, -8)),
        ((-22, -14), (-10, 14), (0, -4), (12, 18), (22, -20)),
        ((0, -26), (0, -4), (-20, -10), (0, -4), (20, 2), (0, -4), (-4, 24)),
    )

    def chart(figure):
        sky = [rect(-31, -37, 62, 74, 1, ramp(NIGHT, "#5a4fa6")), starfield(-27, -33, 54, 66, 9)]
        return [pad(-36, -42, 72, 84, 3, BRASS), sky, constellation(figure)]

    return shadowed(at(x, 0, chart(figure)) for x, figure in zip((-84, 0, 84), figures))


def planet_parade():
    """A long frieze of the sun and its worlds."""
    orbits = (circle(-125, 0, radius, "none", **stroke(GOLD, 0.6)) for radius in range(62, 240, 38))
    places = ((-65, 12, 7), (-26, -10, 10), (13, 12, 9), (51, -6, 14), (92, 8, 10))
    worlds = (at(x, y, planet(size, colour, size > 12)) for (x, y, size), colour in zip(places, PLANETS))
    sky = rect(-122, -34, 244, 68, 34, ramp(NIGHT, "#5a4fa6"))
    scene = clipped(sky, sky, starfield(-90, -32, 210, 64, 26), orbits, circle(-125, 0, 38, ball(GOLD)), worlds)
    return shadowed(pad(-128, -40, 256, 80, 40, BRASS), scene)


def moon_floor_lamp(metal=BRASS):
    stem = line("M0 -4V-170A44 44 0 0 0 4 -258H-2V-240", metal, 4.5)
    return [
        shadow(0, 0, 30, 6),
        oval(0, -3, 25, 6, soft(metal), **edge(metal, 1)),
        stem,
        at(-2, -214, glowing_moon(29)),
    ]


def star_map_rug(colour=NIGHT):
    """Seen from above: a compass rose in a ring of stars."""
    chart = [
        circle(0, 3, 150, dim(colour, 0.4)),
        circle(0, 0, 150, soft(colour)),
        [circle(0, 0, radius, "none", **stroke(LAMPLIGHT, 1.6)) for radius in (143, 114, 70)],
        around(24, at(0, -128, path(star_path(8, 3.4), GOLD))),
        around(12, line("M0 -70V-114", LAMPLIGHT, 0.8), at(24, -88, path(star_path(6, 2, points=4), CREAM))),
        path(star_path(64, 22, points=8), soft(GOLD)),
        circle(0, 0, 15, colour),
    ]
    return at(0, 0, chart, scale=(2.25, 0.96))


def cloud_rug(colour):
    """Seen from above: a scalloped fleece."""

    def fleece(tone):
        return [circle(0, 0, 126, tone), around(18, circle(0, -122, 24, tone))]

    layers = [at(0, 0, fleece(lit(colour, 0.25 * index)), scale=1 - 0.24 * index) for index in range(4)]
    return at(0, 0, at(0, 5, fleece(dim(colour, 0.3))), layers, scale=(2.3, 0.96))
