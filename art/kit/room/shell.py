"""The floor, walls and ceiling of a room, and how they look before the work begins."""

from dataclasses import dataclass, replace

from ..colours import SHADE, mix
from ..groups import at, clipped
from ..paint import ramp, stroke
from ..picture_sheet import centred
from ..shapes import poly, rect
from ..warp import warp
from . import materials, shabby
from .camera import CANVAS, METRE, Layer, Place, lying
from .light import lighting

FLOOR_DEPTH = 4.4  # Far enough toward the viewer to fill the canvas.
SIDE_DEPTH = 3.2
SAMPLE_HEIGHT = 1.8
WARM_SHADE = mix(SHADE, "#a8482c", 0.4)  # Plum alone turns a white wall grey.


def _shade(*stops, across=False):
    return ramp(*((offset, WARM_SHADE, opacity) for offset, opacity in stops), across=across)


@dataclass(frozen=True)
class Surface:
    """A rectangle that a material can cover. `corner` is its top left; a LYING corner makes it level."""

    corner: Place
    width: float
    height: float
    shade: str = _shade((0, 0.14), (1, 0))

    def _project(self, x, y):
        return self.corner.point(x, 0, y) if self.corner.layer is Layer.LYING else self.corner.point(x, -y, 0)

    @property
    def outline(self):
        width, height = self.width * METRE, self.height * METRE
        return [self._project(x, y) for x, y in ((0, 0), (width, 0), (width, height), (0, height))]

    def covered(self, material):
        pattern = warp(self._project, material(self.width * METRE, self.height * METRE))
        face = poly(self.outline, self.shade)
        return clipped(face, pattern, lighting(face))

    def swatch(self, material, width, height):
        """A sample of a material, centred on the origin."""
        scale = height / (METRE * min(self.height, SAMPLE_HEIGHT))
        sample = at(-width / 2, -height / 2, material(width / scale, height / scale), scale=scale)
        rim = rect(*centred(width, height), 10, "none", **stroke(WARM_SHADE, 1.5), stroke_opacity=0.35)
        return [clipped(rim, sample), rim]


@dataclass(frozen=True)
class Wall(Surface):
    """Places on a wall are given by `along`: the room's x on the back wall, and its z on a side wall."""

    def _foot(self, along):
        return replace(self.corner, y=0, **{"z" if self.corner.turn else "x": along})

    def hung(self, along, height):
        """A place for something that hangs on the wall, behind all that stands."""
        return replace(self._foot(along), y=height, layer=Layer.HUNG)

    def against(self, along, height=0):
        """A place for something that stands with its back to the wall."""
        return replace(self._foot(along), y=height)

    def part(self, along, heights):
        """The piece of the wall between two values of `along` and two heights."""
        leftmost = max(along) if self.corner.turn > 0 else min(along)
        corner = self.against(leftmost, max(heights))
        return Surface(corner, max(along) - min(along), max(heights) - min(heights), self.shade)


@dataclass(frozen=True)
class Shell:
    """A room's size in metres (at least 5.8 by 2.85), and the materials that its first tasks cover."""

    width: float = 6.6
    height: float = 2.9
    old_walls: object = materials.walling(materials.stripes("#c9bba4", "#bfae96"), trim="#b5a48f")
    old_floor: object = materials.planks("#9c8168")
    old_ceiling: object = materials.plain("#cfc4b4")
    scenery: object = None  # A drawing of the whole canvas, seen where a surface is missing.
    missing: tuple = ()  # Any of "floor", "ceiling", "back", "left" and "right".
    recess: float = 0  # How far beyond z = 0 the back wall stands, in a deep room.

    @property
    def back(self):
        shade = _shade((0, 0.15), (0.22, 0.02), (0.85, 0), (1, 0.07))
        return Wall(Place(-self.width / 2, self.height, -self.recess), self.width, self.height, shade)

    @property
    def left(self):
        shade = _shade((0, 0.1), (0.75, 0.13), (1, 0.22), across=True)
        corner = Place(-self.width / 2, self.height, SIDE_DEPTH, turn=90)
        return Wall(corner, SIDE_DEPTH + self.recess, self.height, shade)

    @property
    def right(self):
        shade = _shade((0, 0.18), (0.25, 0.08), (1, 0.04), across=True)
        corner = Place(self.width / 2, self.height, -self.recess, turn=-90)
        return Wall(corner, SIDE_DEPTH + self.recess, self.height, shade)

    @property
    def walls(self):
        return [self.left, self.right, self.back]

    @property
    def floor(self):
        shade = _shade((0, 0.24), (0.08, 0.07), (0.35, 0), (1, 0.12))
        return Surface(lying(-self.width / 2, -self.recess), self.width, FLOOR_DEPTH + self.recess, shade)

    @property
    def ceiling(self):
        shade = _shade((0, 0.02), (0.7, 0.05), (1, 0.16))
        floor = self.floor
        return replace(floor, corner=replace(floor.corner, y=self.height), shade=shade)

    def floor_part(self, xs, zs, y=0):
        return Surface(lying(xs[0], zs[0], y), xs[1] - xs[0], zs[1] - zs[0])

    def overhead(self, x, z):
        """A place for something that hangs from the ceiling."""
        return Place(x, self.height, z)

    def surfaces(self):
        """Each surface with its old material."""
        old = {"floor": self.old_floor, "ceiling": self.old_ceiling}
        names = (name for name in ("floor", "ceiling", "left", "right", "back") if name not in self.missing)
        return [(getattr(self, name), old.get(name, self.old_walls)) for name in names]

    def paint(self, seed):
        """Each seed wears the surfaces in other places."""
        worn = [
            surface.covered(shabby.worn(old, f"{seed}/{index}", masonry=isinstance(surface, Wall)))
            for index, (surface, old) in enumerate(self.surfaces())
        ]
        # The first coat shows in the hairline seams between the surfaces.
        return [rect(*CANVAS.rectangle, 0, "#8d7770"), self.scenery, worn]
