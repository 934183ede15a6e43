"""Arms and hands. Both are drawn for the right of the picture; the figure flips them for the left."""

import math
from dataclasses import dataclass

from ..colours import dim, lit
from ..groups import at
from ..paint import stroke
from ..shapes import circle, line, path, poly
from .shading import flushed

SHOULDER = (84, -262)
SHOULDER_RADIUS = 31
CUFF_RADIUS = 19


@dataclass(frozen=True)
class Hand:
    """The wrist is at the origin, the fingers point up and the thumb is on the left."""

    palm: str
    fingers: str
    creases: str


HANDS = {
    "open": Hand(
        palm="M-13 4Q-24 -18 -20 -42H21Q24 -16 13 4Z",
        fingers="M-15 -14Q-30 -22 -38 -38M-14 -40L-21 -70M-3 -42L-4 -77M8 -42L13 -73M16 -36L28 -60",
        creases="M-11 -28Q-1 -22 -2 -10",
    ),
    "resting": Hand(
        palm="M-13 4Q-21 -18 -18 -40H18Q21 -16 13 4Z",
        fingers="M-13 -14Q-26 -24 -28 -42M-13 -38L-13 -66M-3 -40L-2 -72M7 -40L8 -68M14 -34L17 -57",
        creases="M-8 -46V-66M3 -47V-68M13 -44V-58",
    ),
    "fist": Hand(
        palm="M-13 4Q-25 -16 -21 -40H22Q25 -14 13 4Z",
        fingers="M-16 -34V-46M-5 -34V-49M6 -34V-48M17 -32V-43M-16 -12L-24 -28",
        creases="M-10 -50V-36M1 -52V-30M12 -49V-29M-20 -36L-4 -31Q1 -23 -6 -21L-13 -21M2 -28Q12 -24 21 -28",
    ),
    "pointing": Hand(
        palm="M-13 4Q-23 -16 -20 -40H21Q24 -14 13 4Z",
        fingers="M-14 -36L-15 -76M-4 -34V-49M7 -34V-47M17 -32V-42M-15 -14Q-28 -22 -35 -34",
        creases="M-9 -52V-38M2 -50V-37M12 -47V-35",
    ),
    "thumb_up": Hand(
        palm="M-13 4Q-26 -14 -20 -42H20Q22 -12 13 4Z",
        fingers="M-6 -41H20M-6 -30H23M-4 -19H21M-2 -9H16M-14 -36Q-16 -52 -10 -68",
        creases="M2 -36H24M1 -25H25M3 -14H22M-4 -47Q-8 -28 -3 -8",
    ),
}


@dataclass(frozen=True)
class Arm:
    elbow: tuple
    wrist: tuple
    hand: str = "resting"
    bend: float = 0  # Of the hand, clockwise from the line of the forearm.


def _between(start, end, amount):
    return tuple(a + (b - a) * amount for a, b in zip(start, end))


def _heading(start, end):
    return math.degrees(math.atan2(end[0] - start[0], start[1] - end[1]))


def _tube(joints, fill, grow=0):
    """Tapering segments through (point, radius) joints."""
    parts = [circle(*point, radius + grow, fill) for point, radius in joints]
    for (start, start_radius), (end, end_radius) in zip(joints, joints[1:]):
        near, far, length = start_radius + grow, end_radius + grow, math.dist(start, end)
        segment = poly([(-near, 0), (-far, -length), (far, -length), (near, 0)], fill)
        parts.append(at(*start, segment, turn=_heading(start, end)))
    return parts


def _limb(joints, colour, shade):
    steps = 7
    rounding = [_tube(joints, shade(colour, 0.2 * (1 - (i / steps) ** 0.7)), grow=-1.3 * i) for i in range(steps + 1)]
    return [_tube(joints, shade(colour, 0.52), grow=2.2), rounding, _tube(joints, lit(colour, 0.05), grow=-14)]


def _cuff(outfit, point, heading, radius):
    colour = outfit.cuffs or lit(outfit.colour, 0.2)
    band = f"M{-radius - 2} 9Q0 5 {radius + 2} 9L{radius + 1} -7Q0 -11 {-radius - 1} -7Z"
    return at(*point, path(band, colour, **stroke(dim(colour, 0.5), 2)), turn=heading)


def hand(person, arm):
    """The hand, and the cuff that it comes out of."""
    shape, rim = HANDS[arm.hand], flushed(person.skin, 0.52)
    heading = _heading(arm.elbow, arm.wrist)
    drawing = [
        path(shape.palm.removesuffix("Z"), "none", **stroke(rim, 4.2)),
        line(shape.fingers, rim, 16),
        path(shape.palm, person.skin),
        line(shape.fingers, person.skin, 12),
        line(shape.fingers, lit(person.skin, 0.12), 5),
        line(shape.creases, flushed(person.skin, 0.42), 1.7),
    ]
    outfit = person.outfit
    cuff = outfit.long_sleeves and _cuff(outfit, _between(arm.elbow, arm.wrist, 0.94), heading, CUFF_RADIUS)
    return [at(*arm.wrist, drawing, turn=heading + arm.bend), cuff]


def _joints(person, arm):
    """Shoulder, elbow and wrist, each with the arm's radius there."""
    if person.outfit.long_sleeves:
        return [(SHOULDER, SHOULDER_RADIUS), (arm.elbow, 25), (_between(arm.elbow, arm.wrist, 0.86), CUFF_RADIUS)]
    return [(SHOULDER, SHOULDER_RADIUS - 4), (arm.elbow, 22), (arm.wrist, 13)]


def _covered(person, joints):
    outfit = person.outfit
    return _limb(joints, outfit.colour, dim) if outfit.long_sleeves else _limb(joints, person.skin, flushed)


def _short_sleeve(outfit, arm):
    joints = [(SHOULDER, SHOULDER_RADIUS), (_between(SHOULDER, arm.elbow, 0.36), SHOULDER_RADIUS - 2)]
    hem = _cuff(outfit, _between(SHOULDER, arm.elbow, 0.55), _heading(SHOULDER, arm.elbow), SHOULDER_RADIUS - 4)
    return [_limb(joints, outfit.colour, dim), hem]


def forearm(person, arm):
    return _covered(person, _joints(person, arm)[1:])


def whole_arm(person, arm):
    sleeve = not person.outfit.long_sleeves and _short_sleeve(person.outfit, arm)
    return [_covered(person, _joints(person, arm)), sleeve]
