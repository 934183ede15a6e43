"""The drawing kit that all pictures share. A drawing is a string of SVG elements."""

from .colours import BLUE, CREAM, GOLD, GREEN, HUES, INK, LIGHT, ORANGE, PINK, PURPLE, RED, SHADE, WHITE, WOOD, YELLOW
from .colours import dim, lit, mix
from .groups import around, at, clipped, flipped, group, masked, mirrored, row, scaled, shadowed, silhouette
from .paint import ball, barrel, blur, edge, halo, radial, ramp, ramp_between, soft, stroke
from .shapes import HEART, circle, line, oval, pad, path, polar, poly, rect, rimmed, shadow, shine, solid, star_path
from .shapes import text, through
from .picture_sheet import BakedSheet, Sheet, centred
from .svg import define, element, join
