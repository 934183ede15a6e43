"""Vases, and other drawings for shelves and table tops."""

from .. import CREAM, INK, WHITE, ball, barrel, circle, dim, line, pad, rect, shine, solid
from .finishes import GLASS, STEEL


def round_vase(colour):
    body = solid("M-8 0C-24 -10 -18 -26 -6 -30V-37H6V-30C18 -26 24 -10 8 0Z", colour, ball, rim=1.2)
    return [body, line("M-15 -16Q0 -11 15 -16", CREAM, 2)]


def jug(colour):
    return [
        line("M10 -33C28 -34 26 -12 13 -11", dim(colour, 0.15), 4),
        solid("M-12 0Q-19 -16 -10 -30L-16 -40H11L10 -30Q19 -16 12 0Z", colour, barrel, rim=1.2),
        line("M-14 -12H14M-14 -17H14", WHITE, 1.8),
    ]


def glass_vase():
    return [solid("M-11 0L-14 -42H14L11 0Z", GLASS, barrel, rim=1, fill_opacity=0.75), shine("M-8 -34L-6 -8", 2.5)]


def typewriter(colour):
    keys = (circle(x + row * 2.5, -6 - row * 5, 1.8, CREAM) for row in range(2) for x in range(-20, 20, 5))
    return [
        pad(-17, -54, 34, 28, 1, WHITE, stroke_width=0.8),
        line("M-11 -47h22m-22 5h22m-22 5h12", dim(WHITE, 0.35), 1.2),
        line("M-31 -29H31", STEEL, 4),
        pad(-25, -33, 50, 8, 3, INK),
        solid("M-31 0L-26 -22Q-25 -27 -19 -27H19Q25 -27 26 -22L31 0Z", colour),
        rect(-24, -15, 48, 12, 3, dim(colour, 0.5)),
        keys,
    ]


def sleeping_cat(coat="#f0a45c"):
    return [
        solid("M-26 0C-36 -30 24 -40 32 -10Q34 0 22 0Z", coat, ball, rim=1.2),
        line("M-2 -26q3 5 1 9M8 -26q3 5 1 9M18 -22q2 4 0 8", dim(coat, 0.2), 2.4),
        line("M28 -5Q20 4 -4 -2", dim(coat, 0.14), 7),
        solid("M-34 -8L-35 -28L-26 -22H-18L-9 -28L-9 -8Q-22 6 -34 -8Z", coat, rim=1.2),
        line("M-30 -12q2.5 3 5 0M-19 -12q2.5 3 5 0", INK, 1.2),
        circle(-22, -7, 1.4, "#e8607a"),
    ]
