"""Drinks and snacks for a hot day, as drawings."""

from .. import CREAM, GOLD, INK, RED, WHITE, at, ball, barrel, circle, dim, edge, line, lit, oval, pad, row, solid
from .finishes import BRASS, GLASS, STEEL, WALNUT
from .plants import GREENS, leaf

JUICES = ("#ff9a4d", "#f2708f", "#8fd46a", "#ffd24d", "#7fc8f0")


def cooler(colour):
    """A tall glass with a straw and a slice of lemon."""
    glass = solid("M-6 0L-8 -24H8L6 0Z", colour, barrel, rim=0.8)
    return [line("M1 -22L4 -34h6", RED, 1.8), circle(-8, -24, 5, GOLD, **edge(CREAM, 1)), glass]


def cocktail(colour):
    bowl = solid("M-11 -27H11L0 -14Z", colour, rim=0.8)
    return [line("M0 -15V-1M-6 -1H6", GLASS, 2), circle(6, -29, 3, ball(RED)), bowl]


def coconut():
    parasol = at(4, -18, line("M0 0V-16", CREAM, 1.2), solid("M-11 -13L0 -21L11 -13Z", JUICES[1], rim=0.7), turn=22)
    return [circle(0, -11, 12, ball(WALNUT), **edge(WALNUT, 1)), oval(0, -19, 8, 3, CREAM), parasol]


def pitcher(colour):
    body = solid("M-11 0Q-15 -16 -9 -30L-13 -36H9Q16 -16 11 0Z", colour, barrel, rim=0.9)
    slices = [circle(x, y, 4, lit(colour, 0.6)) for x, y in ((-3, -9), (4, -20))]
    return [line("M10 -30c14 0 12 20 2 20", dim(GLASS, 0.15), 2.6), body, slices]


def bottle(colour, height=40):
    outline = f"M-6 0V{-height * .55}L-2.5 {-height * .72}V{-height}h5V{-height * .72}L6 {-height * .55}V0Z"
    return [solid(outline, colour, barrel, rim=0.8), pad(-5, -17, 10, 10, 1, CREAM, stroke_width=0)]


def ice_bucket(metal=STEEL):
    return [at(0, -8, bottle(GREENS[0], 42), turn=14), solid("M-10 0L-14 -24H14L10 0Z", metal, barrel, rim=0.9)]


def pineapple():
    crown = [at(0, -28, leaf(22 - abs(turn) / 6, 5, GREENS[1]), turn=turn) for turn in (-44, 44, -20, 20, 0)]
    lattice = line("M-9 -22L8 -6M-10 -12L1 -2M-2 -28L10 -16M9 -22L-8 -6M10 -12L-1 -2M2 -28L-10 -16", dim(GOLD, 0.3), 1)
    return [crown, oval(0, -15, 11, 15, ball(GOLD), **edge(GOLD, 0.9)), lattice]


def melon_slice():
    pips = [oval(x, y, 0.9, 1.5, INK) for x, y in ((-4, -8), (4, -8), (0, -15))]
    return [solid("M-13 -4L0 -27L13 -4Q0 2 -13 -4Z", RED, rim=0.7), line("M-13 -3Q0 3 13 -3", GREENS[1], 3.5), pips]


def sundae(*scoops):
    heap = [
        circle(x, y, 6.5, ball(hue), **edge(hue, 0.6)) for (x, y), hue in zip(((-5, -22), (5, -22), (0, -30)), scoops)
    ]
    return [
        heap,
        circle(0, -38, 2.6, ball(RED)),
        solid("M-12 -20H12Q10 -9 2 -7V-2L7 0H-7L-2 -2V-7Q-10 -9 -12 -20Z", GLASS, rim=0.8),
    ]


def sandwich():
    filling = [line("M-12 -7H12", GREENS[2], 4), line("M-11 -10H11", RED, 2.5)]
    bun = "#e8b06a"
    return [
        pad(-12, -6, 24, 6, 3, bun, stroke_width=0.7),
        filling,
        solid("M-13 -11C-12 -25 12 -25 13 -11Z", bun, ball, 0.7),
    ]


def tray(colour, *dishes, pitch=25):
    reach = pitch * len(dishes) / 2 + 6
    rim = oval(0, -2, reach, 8, lit(colour, 0.15), stroke=BRASS, stroke_width=2)
    return [rim, at(0, -2, row(pitch, *dishes)), line(f"M{-reach + 8} 3Q0 9 {reach - 8} 3", WHITE, 1, opacity=0.5)]
