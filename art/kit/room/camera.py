"""The one camera that all rooms share, and places in front of it.

A room is measured in metres from the foot of the back wall's middle: x right, y up, z toward the viewer.
A thing is measured from its own origin in units, 150 to the metre, which are pixels at the back wall.
"""

import enum
import math
from dataclasses import dataclass, replace

from ..groups import at
from ..warp import Bounds, warp

METRE = 150
EYE = (0, 1.9, 7)
VANISHING_POINT = (640, 210)
FRAME = Bounds(0, 0, 1280, 720)
CANVAS = Bounds(-80, -160, 1360, 880)


def magnification(z):
    return EYE[2] / (EYE[2] - z)


def view(x, y, z):
    """Where a point of the room appears in the frame."""
    scale = METRE * magnification(z)
    return VANISHING_POINT[0] + (x - EYE[0]) * scale, VANISHING_POINT[1] - (y - EYE[1]) * scale


def turned(x, z, degrees):
    """Turns a point about the upright axis, so that what faced the viewer faces right."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return x * cos + z * sin, z * cos - x * sin


class Layer(enum.IntEnum):
    """Painted in this order; only what stands is also sorted by depth."""

    SURFACE = enum.auto()
    LYING = enum.auto()
    HUNG = enum.auto()
    STANDING = enum.auto()


@dataclass(frozen=True)
class Place:
    """Where a thing's origin is, and which way it faces."""

    x: float = 0
    y: float = 0
    z: float = 0
    turn: float = 0
    layer: Layer = Layer.STANDING

    @property
    def scale(self):
        return magnification(self.z)

    @property
    def eye(self):
        """The camera in the thing's own units."""
        x, z = turned(EYE[0] - self.x, EYE[2] - self.z, -self.turn)
        return x * METRE, (EYE[1] - self.y) * METRE, z * METRE

    def _in_room(self, x, y, z):
        x, z = turned(x, z, self.turn)
        return self.x + x / METRE, self.y + y / METRE, self.z + z / METRE

    def point(self, x=0, y=0, z=0):
        return view(*self._in_room(x, y, z))

    def moved(self, x=0, y=0, z=0, turn=0):
        x, y, z = self._in_room(x, y, z)
        return replace(self, x=x, y=y, z=z, turn=self.turn + turn)

    def facing_viewer(self, drawing):
        return at(*self.point(), drawing, scale=self.scale)

    def upright(self, drawing):
        return warp(lambda x, y: self.point(x, -y, 0), drawing) if self.turn else self.facing_viewer(drawing)

    def level(self, drawing):
        """The drawing laid down, with its bottom edge to the front."""
        return warp(lambda x, y: self.point(x, 0, y), drawing)


def on_floor(x, z, y=0, turn=0):
    """A place for something that stands: on the floor or, at height `y`, on something else."""
    return Place(x, y, z, turn)


def lying(x, z, y=0, turn=0):
    """A place for a drawing that lies flat, under all that stands."""
    return Place(x, y, z, turn, Layer.LYING)
