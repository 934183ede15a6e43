"""Glamorous lights that hang down from their origin."""

from .. import WHITE, at, ball, circle, edge, line, lit, mirrored, oval, pad, radial, solid
from ..room import glow
from .finishes import BRASS, GLASS
from .lamps import LIT, bulb, hanging

CRYSTAL = "#fff3dc"


def _pearls(outline, size=4.5):
    dots = {"stroke_dasharray": f"0.1 {size + 0.6}"}
    return [line(outline, "#d9b48c", size + 1.2, **dots), line(outline, WHITE, size, **dots)]


def tiered_chandelier(drop=34, tint=CRYSTAL, metal=BRASS):
    def tier(y, half):
        prisms = [solid(f"M{x - 4} {y}h8v20l-4 6l-4 -6Z", tint, rim=0.5) for x in range(4 - half, half, 8)]
        return [prisms, pad(-half - 2, y - 3, 2 * half + 4, 5, 2, metal)]

    chains = mirrored(line("M0 -20L52 0", metal, 1.4))
    return hanging(drop, glow(0, 34, 110), chains, tier(42, 20), tier(22, 36), tier(2, 56), metal=metal)


def empire_chandelier(drop=18, metal=BRASS):
    """A basket of pearls."""
    strands = [_pearls(f"M{x / 5} 4Q{x / 3} 36 {x} 52M{x} 58Q{x * .8} 88 0 90") for x in range(-48, 49, 16)]
    bands = [pad(-13, 0, 26, 6, 2, metal), pad(-53, 50, 106, 9, 3, metal), circle(0, 94, 5, ball(metal))]
    return hanging(drop, glow(0, 56, 110), bulb(0, 64, 16), strands, bands, metal=metal)


def bubble_chandelier(*tints):
    spots = ((-46, 56, 13), (44, 62, 14), (-22, 44, 12), (20, 42, 13))
    spots += ((-26, 78, 16), (24, 88, 15), (0, 64, 17), (-2, 100, 11))

    def bubble(index, x, y, radius):
        tint = tints[index % len(tints)]
        globe = circle(x, y, radius, radial(WHITE, lit(tint, 0.6), tint), **edge(lit(tint, 0.3), 0.7))
        return [line(f"M{x / 2} 4L{x} {y}", BRASS, 1), globe]

    return [glow(0, 70, 110), [bubble(i, *spot) for i, spot in enumerate(spots)], pad(-30, 0, 60, 7, 3, BRASS)]


def petal_chandelier(colour, drop=30):
    def whorl(size, turns, tone):
        petal = solid("M0 0C-20 14 -16 44 0 56C16 44 20 14 0 0Z", tone, ball, rim=0.8)
        return [at(0, 0, petal, scale=size, turn=turn) for turn in turns]

    blossom = [whorl(1.15, (-72, 72, -44, 44), colour), bulb(0, 54, 11), whorl(1, (-24, 24, 0), lit(colour, 0.5))]
    return hanging(drop, glow(0, 40, 108), blossom, circle(0, 0, 7, ball(BRASS)))


def fringed_chandelier(colour, drop=30):
    def tier(y, half):
        threads = line(
            f"M{-half} {y + 14}H{half}",
            lit(colour, 0.25),
            28,
            stroke_dasharray="2.4 0.8",
            stroke_linecap="butt",
        )
        return [threads, pad(-half - 1, y - 3, 2 * half + 2, 6, 2, BRASS)]

    return hanging(drop, glow(0, 44, 110), bulb(0, 70, 9), tier(42, 22), tier(21, 40), tier(0, 58))


def halo_light(drop=24, metal=BRASS):
    ring = [
        oval(0, 14, 28, 7, "none", **edge(metal, 7)),
        oval(0, 15, 28, 7, "none", stroke=lit(LIT, 0.6), stroke_width=4),
    ]
    return hanging(drop, glow(0, 18, 52), line("M-27 12L0 -14L27 12", metal, 1), ring, metal=metal)


def teardrop_light(drop=24, tint=GLASS):
    glass = solid("M0 0C4 14 15 20 15 31A15 15 0 0 1 -15 31C-15 20 -4 14 0 0Z", lit(tint, 0.3), ball, rim=0.8)
    return hanging(drop, glow(0, 30, 52), glass, bulb(0, 30, 7))
