"""A shell under a roof, whose ceiling slopes down to the side walls."""

from dataclasses import dataclass

from ..colours import WHITE, dim
from ..groups import clipped
from ..paint import stroke
from ..shapes import poly
from .camera import lying, view
from .shell import FLOOR_DEPTH, Shell, Surface

TIMBER = "#d2ab82"
RAFTER = ((dim(TIMBER, 0.35), 13), (TIMBER, 10))


@dataclass(frozen=True)
class Slope(Surface):
    """A level surface whose right edge is `rise` metres higher than its left."""

    rise: float = 0

    def _project(self, x, y):
        return self.corner.point(x, x * self.rise / self.width, y)

    def covered(self, material):
        rafters = [poly(self.outline, "none", **stroke(colour, width)) for colour, width in RAFTER]
        return [super().covered(material), rafters]


@dataclass(frozen=True)
class UnderEaves:
    """As much of a wall as the slopes leave in view."""

    wall: Surface
    opening: list

    def covered(self, material):
        return clipped(poly(self.opening, WHITE), self.wall.covered(material))

    def swatch(self, material, width, height):
        return self.wall.swatch(material, width, height)


@dataclass(frozen=True)
class Attic(Shell):
    """Each slope spans `run` metres and meets its wall at the height `knee`."""

    run: float = 1.1
    knee: float = 1.95

    @property
    def slopes(self):
        half, rise = self.width / 2, self.height - self.knee
        return [
            Slope(lying(-half, 0, self.knee), self.run, FLOOR_DEPTH, self.left.shade, rise),
            Slope(lying(half - self.run, 0, self.height), self.run, FLOOR_DEPTH, self.right.shade, -rise),
        ]

    def under_eaves(self, *walls):
        half = self.width / 2
        right = [(half - self.run, self.height, 0), (half, self.knee, 0), (half, self.knee, FLOOR_DEPTH)]
        right.append((half, 0, FLOOR_DEPTH))
        corners = right + [(-x, y, z) for x, y, z in reversed(right)]
        return [UnderEaves(wall, [view(*corner) for corner in corners]) for wall in walls]

    def surfaces(self):
        return super().surfaces() + [(slope, self.old_ceiling) for slope in self.slopes]
