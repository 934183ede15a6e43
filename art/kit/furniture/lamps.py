"""Floor lamps, and lights that hang down from their origin, as drawings."""

from .. import CREAM, WHITE, at, ball, barrel, circle, clipped, dim, edge, line, lit, mirrored, oval, pad, path, polar
from .. import radial, ramp, rimmed, shadow, solid
from ..room import glow
from .finishes import BRASS, GLASS, IRON, OAK, RATTAN

LIT = "#ffd98a"


def bulb(x, y, radius):
    return circle(x, y, radius, radial(WHITE, "#fff6d0", LIT, centre=(0.45, 0.45), radius=0.6), **edge(LIT, 0.7))


def lampshade(top, bottom, height, colour=LIT, pleats=0):
    """Half-widths above and below; the origin is the middle of the lower rim."""
    outline = f"M{-top} {-height}Q0 {-height - 4} {top} {-height}L{bottom} 0Q0 7 {-bottom} 0Z"
    shares = (2 * i / pleats - 1 for i in range(1, pleats))
    folds = [line(f"M{top * share:.1f} {-height}L{bottom * share:.1f} 1", dim(colour, 0.12), 1) for share in shares]
    return [path(outline, ramp(lit(colour, 0.75), colour), **edge(colour, 1.1)), folds]


def _foot(metal):
    return [shadow(0, 0, 30, 6), solid("M-24 -2Q0 -18 24 -2Q0 8 -24 -2Z", metal)]


def pleated_floor_lamp(shade=LIT, metal=BRASS):
    stem = [pad(-2.5, -204, 5, 198, 2, metal), [oval(0, y, 6, 8, ball(metal)) for y in (-22, -112, -186)]]
    return [glow(0, -222, 92), _foot(metal), stem, at(0, -200, lampshade(21, 40, 56, shade, pleats=10))]


def tripod_floor_lamp(shade=LIT, wood=OAK):
    stilts = "M0 -196L4 -8M0 -196L-32 0M0 -196L32 0"
    frame = [rimmed(stilts, wood, 5), pad(-8, -178, 16, 8, 2, BRASS)]
    drum = [lampshade(36, 38, 52, shade), line("M-37 -7Q0 0 37 -7M-35 -46Q0 -49 35 -46", dim(shade, 0.25), 2)]
    return [glow(0, -218, 92), shadow(0, 0, 40, 7), frame, at(0, -194, drum)]


def globe_floor_lamp(metal=BRASS):
    arms = line("M0 -8V-232M0 -150Q-28 -150 -28 -190M0 -120Q28 -120 28 -160", metal, 4)
    globes = [(pad(x - 7, y + 13, 14, 7, 2, metal), bulb(x, y, 17)) for x, y in ((0, -246), (-28, -205), (28, -175))]
    return [glow(0, -210, 96), _foot(metal), arms, globes]


def hanging(drop, *parts, metal=BRASS):
    """A ceiling rose and a cord, with the parts at its end."""
    return [line(f"M0 0V{drop}", dim(metal, 0.15), 2.2), solid("M-14 0H14Q12 9 0 9T-14 0Z", metal), at(0, drop, parts)]


def _crystal(x, y):
    return at(x, y, solid("M0 0L4 8L0 14L-4 8Z", GLASS, rim=0.6))


def candle_chandelier(drop=48, metal=BRASS):
    def arm(x, y):
        candle = [pad(-2.5, -14, 5, 14, 1, CREAM, stroke_width=0.7), oval(0, -20, 3.6, 6, ball("#ffc94a"))]
        cup = solid("M-8 0H8Q0 9 -8 0Z", metal, rim=0.8)
        swag = line(f"M0 -6Q{x * .4} {y + 8} {x} {y}", WHITE, 2.4, stroke_dasharray="0.1 4.5")
        return [
            swag,
            line(f"M0 34C{x * .4} 62 {x} 56 {x} {y}", metal, 3),
            at(x, y, cup, candle),
            _crystal(x * 0.72, 48),
        ]

    stem = solid("M0 -10Q9 0 3 10Q3 22 10 34Q8 46 0 52Q-8 46 -10 34Q-3 22 -3 10Q-9 0 0 -10Z", metal, barrel, rim=1)
    return hanging(
        drop, glow(0, 20, 104), mirrored(arm(72, 22), arm(48, 27), arm(24, 30)), stem, _crystal(0, 52), metal=metal
    )


def globe_chandelier(drop=76, metal=BRASS):
    tips = [(x * 1.7, y * 0.75) for x, y in (polar(40, angle) for angle in range(30, 390, 60))]
    spokes = [line(f"M0 0L{x:.1f} {y:.1f}", metal, 2.6) for x, y in tips]
    return hanging(
        drop, glow(0, 0, 110), spokes, circle(0, 0, 8, ball(metal)), [bulb(x, y, 14) for x, y in tips], metal=metal
    )


def shaded_chandelier(drop=52, shade=LIT, metal=IRON):
    def arm(x, y):
        return [line(f"M0 28C{x * .3} 60 {x} 58 {x} {y}", metal, 3), at(x, y, lampshade(8, 16, 24, shade, pleats=5))]

    hub = [pad(-3, -4, 6, 48, 3, metal), circle(0, 48, 6, ball(BRASS))]
    return hanging(drop, glow(0, 18, 104), mirrored(arm(66, 24), arm(31, 31)), hub, metal=metal)


def dome_pendant(colour, drop=70):
    dome = solid("M-27 26C-27 -6 27 -6 27 26Q0 31 -27 26Z", colour, ball, rim=1.1)
    return hanging(drop, glow(0, 34, 54), bulb(0, 28, 8), pad(-5, -5, 10, 10, 2, BRASS), dome)


def woven_pendant(drop=64, colour=RATTAN):
    bell = solid("M-7 0C-22 6 -26 24 -23 38Q0 43 23 38C26 24 22 6 7 0Z", lit(colour, 0.2), ball, rim=1.1)
    canes = "".join(f"M{x / 4} 0Q{x * 1.1} 12 {x} 42" for x in range(-21, 22, 7)) + "M-26 14h52M-26 24h52M-26 33h52"
    return hanging(
        drop, glow(0, 36, 54), bulb(0, 40, 7), bell, clipped(bell, line(canes, dim(colour, 0.25), 1.1)), metal=IRON
    )


def lantern_pendant(drop=62, metal=BRASS):
    glass = solid("M-7 6L-21 24L-12 46H12L21 24L7 6Z", "#fff3cf", rim=0, fill_opacity=0.7)
    cage = line("M-7 6L-21 24L-12 46H12L21 24L7 6ZM-21 24H21M-3 6L-9 24L-5 46M3 6L9 24L5 46", metal, 1.8)
    return hanging(drop, glow(0, 28, 54), glass, bulb(0, 24, 8), cage, pad(-6, -2, 12, 9, 2, metal), metal=metal)
