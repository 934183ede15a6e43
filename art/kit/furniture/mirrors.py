"""Mirrors and wall lamps, centred on their origin."""

from .. import CREAM, WHITE, around, at, ball, circle, clipped, dim, line, lit, mirrored, oval, pad, path, polar, poly
from .. import ramp, shadowed, solid
from ..outlines import rounded
from ..room import glow, lighting
from ..shapes import through
from .finishes import BRASS, GLASS
from .lamps import LIT, bulb, lampshade


def mirror(outline, frame, weight=6):
    gleams = [
        poly([(-90, y), (90, y - 170), (90, y - 170 + band), (-90, y + band)], WHITE, opacity=0.45)
        for y, band in ((46, 26), (82, 8))
    ]
    glass = path(outline, ramp(lit(GLASS, 0.5), GLASS, "#c6c8ec"))
    return [
        lighting(shadowed(line(outline, frame, weight), offset=(3, 5), softness=3)),
        glass,
        clipped(glass, gleams),
        line(outline, dim(frame, 0.4), weight + 2.5),
        line(outline, frame, weight),
        line(outline, lit(frame, 0.5), 1.3),
    ]


def _oval(half, tall):
    return f"M0 {-tall}a{half} {tall} 0 0 1 0 {2 * tall}a{half} {tall} 0 0 1 0 {-2 * tall}Z"


def _shell(colour):
    return [at(0, 0, solid("M0 0L-4 -16Q0 -24 4 -16Z", colour, rim=0.8), turn=turn) for turn in (-56, 56, -28, 28, 0)]


def baroque_mirror(half=50, tall=66, metal=BRASS):
    scroll = mirrored(line("M6 0q14 -14 26 0q6 10 -3 10q-5 -2 -2 -6", metal, 3.4))
    crest = at(0, -tall - 2, scroll, _shell(metal))
    return [mirror(_oval(half, tall), metal, 7), crest, at(0, 0, crest, scale=(0.6, -0.94))]


def flower_mirror(colour, radius=54):
    petals = around(14, solid(f"M-13 {4 - radius}a13 17 0 1 1 26 0Z", colour, rim=1.1))
    return [petals, mirror(_oval(radius, radius), BRASS, 3)]


def fan_mirror(metal):
    wing = mirror("M36 68V-44L62 -26V48Z", metal, 3)
    return [mirrored(wing), mirror("M-40 72V-56L-20 -76H20L40 -56V72Z", metal, 4)]


def stage_mirror(frame, half=46, tall=58):
    """Ringed with bulbs."""
    spots = [(x, y) for x in (-half, half) for y in range(-tall, tall + 1, tall // 2)] + [(-15, -tall), (15, -tall)]
    glass = mirror(through(rounded(-half, -tall, half, tall, 6)), frame, 13)
    return [glow(0, 0, 104, 0.6), glass, [bulb(x, y, 6) for x, y in spots]]


def arched_mirror(frame, half=42, tall=64):
    outline = f"M{-half} {tall}V{half - tall}a{half} {half} 0 0 1 {2 * half} 0V{tall}Z"
    return [mirror(outline, frame), line(outline, CREAM, 4.5, stroke_dasharray="0.1 8")]


def heart_mirror(frame):
    return mirror("M0 62C-84 4 -52 -84 0 -38C52 -84 84 4 0 62Z", frame, 7)


def shaded_sconce(shade=LIT, metal=BRASS):
    arm = [oval(0, 22, 7, 13, ball(metal)), line("M0 24V0", dim(metal, 0.15), 3)]
    return [glow(0, -8, 48), arm, lampshade(8, 16, 26, shade, pleats=5)]


def globe_sconce(metal=BRASS):
    return [
        glow(0, 0, 52),
        pad(-4, -20, 8, 40, 3, metal),
        circle(0, 0, 8, ball(metal)),
        bulb(0, -24, 11),
        bulb(0, 24, 11),
    ]


def shell_sconce(colour, metal=BRASS):
    return [
        glow(0, -8, 50),
        at(0, 12, _shell(lit(colour, 0.5)), scale=(1.25, 1.8)),
        solid("M-9 8H9L0 24Z", metal, rim=1),
    ]


def candle_sconce(metal=BRASS):
    candle = [
        line("M0 16Q13 24 13 4", metal, 2.4),
        pad(10.5, -12, 5, 16, 1, CREAM),
        oval(13, -18, 3.4, 6, ball("#ffc94a")),
    ]
    drop = solid("M0 24l4 8l-4 7l-4 -7Z", GLASS, rim=0.6)
    return [glow(0, -10, 48), oval(0, 10, 5, 15, ball(metal)), mirrored(candle), drop]


def tulip_sconce(colour, metal=BRASS):
    bloom = solid("M-15 12Q-9 6 -10 -4Q0 -20 10 -4Q9 6 15 12L5 9L0 14L-5 9Z", lit(colour, 0.4), ball, rim=1)
    return [glow(0, 8, 48), circle(0, -28, 7, ball(metal)), line("M0 -28V-10", metal, 3), bulb(0, 12, 6), bloom]


def crystal_sconce(metal=BRASS):
    prisms = [pad(x - 3, -18, 6, 44 - abs(x) * 1.4, 2, "#fff3d6", stroke_width=0.6) for x in range(-12, 13, 6)]
    beads = [circle(*polar(9, angle), 2, metal) for angle in (-50, 0, 50)]
    return [glow(0, 0, 52), prisms, at(0, -18, beads), pad(-17, -22, 34, 6, 2, metal)]
