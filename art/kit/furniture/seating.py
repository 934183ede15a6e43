"""Sofas, armchairs and stools. A narrow sofa is an armchair."""

import math

from .. import CREAM, GOLD, at, ball, circle, dim, edge, line, lit, mirrored, rect, solid
from ..outlines import arc
from ..room import Model, box, cutout, cylinder, decal, floor_shadow, lathe, prism, rod
from .finishes import BRASS, IRON, OAK, RATTAN, WALNUT

DEPTH = (-60, 60)
SEAT = 68


def legs(width, depth, height, colour, splay=0, thickness=7):
    """Four legs, under the corners of a rectangle."""

    def leg(side, end):
        x, z = side * width / 2, end * depth / 2
        return rod([(x + side * splay, 0, z + end * splay), (x, height, z)], thickness, colour)

    return [leg(side, end) for end in (-1, 1) for side in (-1, 1)]


def pillow(colour, turn=0, emblem=None):
    """A drawing that stands on its lower edge."""
    cushion = solid("M-24 -23Q0 -18 24 -23Q19 0 24 22Q0 18 -24 22Q-19 0 -24 -23Z", colour, ball, rim=1.2)
    return at(0, -22, cushion, emblem or circle(0, 0, 2.5, dim(colour, 0.25)), turn=turn)


def _pillows(colours, reach):
    spots = [(0, 0)] if len(colours) == 1 else [(-reach, -10), (reach, 10), (40 - reach, 6), (reach - 40, -6)]
    return [cutout(pillow(colour, turn), x, SEAT, 4) for colour, (x, turn) in zip(colours, spots)]


def _places(width):
    """The spans of the seats that share a width."""
    count = max(1, round(width / 95))
    return [(width * (i / count - 0.5), width * ((i + 1) / count - 0.5)) for i in range(count)]


def _arm_spans(inner, thickness):
    return [(side * inner / 2, side * (inner / 2 + thickness)) for side in (-1, 1)]


def club_sofa(colour, width=330, pillows=(GOLD,), feet=WALNUT):
    """Deep and plump, with buttoned back cushions."""
    inner = width - 64

    def back_cushion(xs):
        buttons = mirrored(circle(15, 0, 2.4, dim(colour, 0.35)))
        return decal(buttons, sum(xs) / 2, 108, -12, body=box(xs, (SEAT, 136), (-40, -12), colour, radius=14))

    return Model(
        floor_shadow(width, DEPTH),
        legs(width - 36, 92, 16, feet, thickness=9),
        box(inner, (16, 122), (-60, -40), dim(colour, 0.1), radius=9),
        box(inner, (16, 42), (-40, 56), dim(colour, 0.08), radius=4),
        [box(xs, (42, SEAT), (-40, 62), lit(colour, 0.06), radius=12) for xs in _places(inner)],
        map(back_cushion, _places(inner)),
        [box(xs, (16, 94), DEPTH, colour, radius=15) for xs in _arm_spans(inner, 32)],
        _pillows(pillows, inner / 2 - 32),
    )


def shell_sofa(colour, width=330, pillows=(CREAM,), feet=BRASS):
    """A fan of velvet flutes on slim legs."""
    inner = width - 40
    reach = max(2, round(width / 82))

    def flute(index):
        step, share = (width - 30) / (2 * reach + 1), index / reach
        radius, top = step * 0.62, 104 - 26 * share**2
        outline = f"M{-step / 2} 0L{-radius} {radius - top}a{radius} {radius} 0 0 1 {2 * radius} 0L{step / 2} 0Z"
        return at(index * step * 0.94, 0, solid(outline, colour), turn=share * 11)

    flutes = [flute(index) for index in sorted(range(-reach, reach + 1), key=abs, reverse=True)]
    back = box(inner, (46, 110), (-56, -34), dim(colour, 0.12), radius=10)
    piping = line(f"M{14 - inner / 2} 0H{inner / 2 - 14}", dim(colour, 0.22), 1.6)
    return Model(
        floor_shadow(width, DEPTH, 40),
        legs(width - 60, 84, 26, feet, splay=5, thickness=5),
        decal(flutes, y=46, z=-34, body=back),
        decal(piping, y=42, z=60, body=box(inner, (26, SEAT), (-34, 62), colour, radius=17)),
        [box(xs, (26, 88), (-50, 50), colour, radius=12) for xs in _arm_spans(inner, 22)],
        _pillows(pillows, inner / 2 - 36),
    )


def spindle_sofa(colour, width=330, pillows=(GOLD,), frame=OAK):
    """Loose cushions in an open wooden frame."""
    inner = width - 22

    def arm(xs):
        x = sum(xs) / 2
        posts = [rod([(x, 0, z), (x, 86, z)], 8, frame) for z in (-52, 52)]
        bars = [rod([(x, 42, z), (x, 86, z)], 3.5, frame) for z in (-26, 0, 26)]
        return posts, bars, box(xs, (86, 94), (-58, 64), frame, radius=3)

    spindles = [
        rod([(x, 42, -54), (x, 132, -54)], 4, frame) for x in range(round(-inner / 2), round(inner / 2) + 1, 16)
    ]
    return Model(
        floor_shadow(width, DEPTH),
        spindles,
        box(width - 6, (132, 142), (-59, -49), frame, radius=4),
        box(inner, (28, 42), (-56, 56), frame),
        [box(xs, (42, SEAT), (-46, 60), colour, radius=10) for xs in _places(inner)],
        [box((left + 4, right - 4), (SEAT, 120), (-46, -20), colour, radius=12) for left, right in _places(inner)],
        map(arm, _arm_spans(inner, 15)),
        _pillows(pillows, inner / 2 - 34),
    )


def wing_chair(colour, cushion=CREAM, feet=WALNUT):
    crest = "M-46 0V-96Q-46 -112 -26 -113Q0 -126 26 -113Q46 -112 46 -96V0Z"
    buttons = [circle(x, y, 2.2, dim(colour, 0.35)) for y, xs in ((-96, (-20, 0, 20)), (-76, (-10, 10))) for x in xs]
    return Model(
        floor_shadow(130, 110),
        legs(96, 84, 26, feet, splay=4),
        decal(buttons, z=-32, body=prism(crest, (-54, -32), colour)).moved(y=48),
        box(88, (26, 48), (-54, 50), dim(colour, 0.08), radius=4),
        box(88, (48, SEAT), (-32, 56), lit(colour, 0.08), radius=10),
        [
            [box(xs, (26, 92), (-54, 50), colour, radius=10), box(xs, (92, 152), (-54, -8), colour, radius=10)]
            for xs in _arm_spans(88, 20)
        ],
        _pillows([cushion], 0),
    )


def _footring(radius, y, colour):
    corners = [(-radius, y, -radius), (-radius, y, radius), (radius, y, radius), (radius, y, -radius)]
    return [rod(pair, 3, colour) for pair in zip(corners, corners[1:] + corners[:1])]


def _round_cushion(colour, top):
    return lathe([(23 + bulge, top - 7 - drop) for bulge, drop in arc(0, 0, 6, 7, math.pi / 2, -math.pi)], colour)


def round_stool(colour, frame=OAK, height=98):
    seat = _round_cushion(colour, height)
    return Model(
        floor_shadow(50, 50, 25), legs(28, 28, height - 14, frame, splay=8, thickness=5), _footring(19, 30, frame), seat
    )


def diner_stool(colour, metal=BRASS, height=98):
    stem = lathe([(24, 0), (22, 3), (4, 10), (3.5, height - 24), (12, height - 19)], metal)
    cushion = _round_cushion(colour, height)
    return Model(floor_shadow(46, 46, 23), stem, cylinder(28, (height - 19, height - 13), metal), cushion)


def cane_stool(colour=RATTAN, frame=IRON, height=98):
    """Seen from behind, as it stands at a counter."""
    weave = "".join(f"M{x} -4v-18" for x in range(-20, 21, 5)) + "M-22 -9h44M-22 -17h44"
    back = [rect(-26, -26, 52, 26, 10, ball(colour), **edge(frame, 3)), line(weave, dim(colour, 0.25), 1)]
    return Model(
        floor_shadow(52, 50),
        legs(38, 36, height - 9, frame, splay=4, thickness=3.5),
        _footring(21, 32, frame),
        box(52, (height - 9, height), 48, colour, radius=4),
        decal([line("M-16 0v14M16 0v14", frame, 3.5), back], y=height + 10, z=24),
    )
