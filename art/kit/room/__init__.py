"""What rooms are made with; see art/rooms/README.md."""

from .camera import METRE, Place, on_floor, lying
from .light import floor_shadow, glow, light_cone, lighting, wall_shadow
from .publishing import card, publish
from .room import ON_SCREEN, Room, Together
from .shell import Shell
from .solids import Model, box, cutout, cylinder, decal, laid, lathe, prism, rod, slab
