"""Pictures, mirrors and shelves for walls, centred on their origin. A scene is a function `(width, height)`."""

from .. import CREAM, GOLD, WHITE, around, at, ball, circle, clipped, dim, edge, line, mirrored, pad, path, poly, ramp
from .. import rect, shine, soft, solid, stroke
from ..room import wall_shadow
from .finishes import BRASS, GLASS, OAK
from .plants import GREENS, STEM, leaf


def painting(sky, *parts):
    """The parts are drawn in a square of 100 around the origin, which is enlarged to fill the picture."""
    return lambda width, height: [
        rect(-width / 2, -height / 2, width, height, 0, ramp(*sky)),
        at(0, 0, parts, scale=max(width, height) / 100),
    ]


MOUNTAINS = painting(
    ("#ffe3c2", "#ffb9a0"),
    circle(14, -16, 12, soft("#ffb23e")),
    poly([(-50, 18), (-20, -14), (4, 12), (22, 0), (50, 22), (50, 50), (-50, 50)], soft("#9a84c4")),
    poly([(-20, -14), (-11, -4), (-17, -6), (-21, -1), (-24, -6), (-29, -4)], CREAM),
    path("M-50 30Q-20 14 6 30T50 26V50H-50Z", soft("#5f9f98")),
)
SAILING = painting(
    ("#9ad6f5", "#fff1d6"),
    circle(-26, -12, 8, soft(GOLD)),
    rect(-50, 8, 100, 42, 0, ramp("#58b8d0", "#2f7fb8")),
    poly([(10, -22), (10, 9), (-7, 9)], WHITE),
    poly([(12, -17), (25, 9), (12, 9)], "#f27868"),
    poly([(-8, 11), (27, 11), (21, 17), (-3, 17)], "#8a4f38"),
    line("M-42 16q4 -3 8 0t8 0M30 22q4 -3 8 0t8 0M-20 24q4 -3 8 0t8 0M32 -18q3 -3 5 0q2 -3 5 0", WHITE, 1.1),
)
FERN = painting(
    (CREAM, "#f6e6cc"),
    line("M0 40V-26", STEM, 1.6),
    [at(0, y, mirrored(at(0, 0, leaf(21 + y / 4, 7, GREENS[1]), turn=52))) for y in range(26, -24, -12)],
    at(0, -22, leaf(16, 6, GREENS[2])),
)
RAINBOW = painting(
    ("#fdeedd", "#f8dcc4"),
    [
        line(f"M{-r} 28V0a{r} {r} 0 0 1 {2 * r} 0V28", hue, 7)
        for r, hue in ((26, "#e07a5f"), (17, "#f2b84f"), (8, "#6fb5a5"))
    ],
)


def framed(width, height, scene, frame=BRASS, mount=5):
    left, top, inset = -width / 2, -height / 2, 6 + mount
    opening = rect(left + inset, top + inset, width - 2 * inset, height - 2 * inset, 0, WHITE)
    return [
        wall_shadow(left, top, width, height),
        pad(left, top, width, height, 2, frame),
        rect(left + 6, top + 6, width - 12, height - 12, 0, CREAM, **stroke(dim(frame, 0.3), 1)),
        clipped(opening, scene(width - 2 * inset, height - 2 * inset)),
    ]


def sun_mirror(radius, metal=BRASS):
    rays = around(
        16,
        solid(f"M0 {-radius}q-8 {-radius * .3} 0 {-radius * .66}q8 {radius * .36} 0 {radius * .66}Z", metal, rim=0.8),
    )
    beads = at(0, 0, around(16, circle(0, -radius * 1.5, 2.6, ball(metal))), turn=360 / 32)
    glass = circle(0, 0, radius - 4, ramp(WHITE, GLASS, dim(GLASS, 0.12)), **edge(metal, 1))
    gleam = shine(
        f"M{-radius * .55} 0L0 {-radius * .55}M{-radius * .35} {radius * .2}L{radius * .3} {-radius * .45}", 3
    )
    return [
        wall_shadow(-radius, -radius, 2 * radius, 2 * radius, radius),
        rays,
        beads,
        circle(0, 0, radius + 2, soft(metal)),
        glass,
        gleam,
    ]


def ledge(width, *things, wood=OAK):
    """A shelf with its top at the origin."""
    brackets = mirrored(line(f"M{width / 2 - 20} 6v15l-11 -15", BRASS, 2.5))
    return [wall_shadow(-width / 2, 0, width, 8), brackets, pad(-width / 2, 0, width, 7, 2, wood), things]
