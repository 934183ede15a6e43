"""The cottage of the title screen, and what grows around it. Everything stands on its origin."""

import math

from kit import CREAM, GOLD, PINK, SHADE, WHITE, WOOD, around, at, ball, circle, clipped, dim, edge, halo, line, lit
from kit import mirrored, mix, oval, pad, path, polar, radial, ramp, rect, shadow, shine, solid, stroke

from .treasure import PLUMP_HEART

LEAF = "#57b85a"
PLASTER = "#ffe9c9"
TILE = "#e8645a"
TEAL = "#2fa7a0"
BRICK = "#d98262"


def cloud():
    outline = (
        "M-110 0A26 26 0 0 1 -92 -46A42 42 0 0 1 -18 -72A40 40 0 0 1 54 -54A32 32 0 0 1 100 -36A19 19 0 0 1 110 0Z"
    )
    return path(outline, ramp(WHITE, WHITE, "#e3e6fb"))


def flower(x, y, colour, size=1):
    return at(x, y, around(5, circle(0, -5.5, 4.4, colour)), circle(0, 0, 3, GOLD), scale=size)


def _tuft(x, y, radius, colour):
    lobes = [polar(radius, angle) for angle in range(0, 400, 40)]
    bulge = radius * 0.42
    outline = "M" + f"A{bulge:.1f} {bulge:.1f} 0 0 1 ".join(f"{a:.1f} {b:.1f}" for a, b in lobes) + "Z"
    fill = radial(mix(colour, "#fff3a0", 0.4), colour, dim(colour, 0.28), centre=(0.35, 0.2), radius=0.85)
    return at(x, y, path(outline, fill), turn=(x + y) % 24 - 12)


def foliage(chance, width, height, colour=LEAF, blossoms=None):
    """A leafy mass centred on the origin, darker behind and below."""

    def spot(reach):
        angle, distance = chance.uniform(0, math.tau), math.sqrt(chance.random()) * reach
        return math.cos(angle) * distance * width / 2, math.sin(angle) * distance * height / 2

    size = min(width, height) * 0.25
    rim = [polar(0.72, angle) for angle in range(0, 360, 30)]
    behind = [_tuft(x * width / 2, y * height / 2, size, dim(colour, 0.12 + y * 0.14)) for x, y in rim]
    spots = sorted((spot(0.62) for _ in range(14)), key=lambda point: -point[1])
    before = [_tuft(x, y, size * 0.9, lit(colour, 0.12 * (0.5 - y / height))) for x, y in spots]
    flowers = blossoms and [flower(*spot(0.9), blossoms, chance.uniform(0.6, 1)) for _ in range(int(width / 8))]
    return [oval(0, 0, width * 0.38, height * 0.38, colour), behind, before, flowers]


def bush(chance, colour=LEAF, blossoms=None):
    return [shadow(6, 0, 70, 8), at(0, -40, foliage(chance, 140, 90, colour, blossoms))]


def tree(chance, colour=LEAF, blossoms=None):
    trunk = "M-26 0Q-10 -50 -16 -120L-56 -190L-42 -196L-2 -146L36 -204L50 -196L16 -120Q12 -50 30 0Z"
    return [
        shadow(20, 0, 120, 14, opacity=0.25),
        solid(trunk, "#a5673f"),
        line("M-4 -20Q2 -60 -4 -104", dim("#a5673f", 0.3), 2),
        at(0, -270, foliage(chance, 320, 260, colour, blossoms)),
    ]


def tulip(colour):
    return [
        line("M0 0Q-3 -30 0 -56", dim(LEAF, 0.2), 4),
        mirrored(solid("M0 0Q22 -10 22 -42Q4 -30 0 0Z", LEAF, rim=1)),
        solid("M-14 -82L-6 -73L0 -85L6 -73L14 -82C20 -46 -20 -46 -14 -82Z", colour, ball, rim=1),
    ]


def fence(pickets):
    """Runs to the right."""
    picket = path("M-10 0V-66L0 -80L10 -66V0Z", ramp(WHITE, "#eadfe6"), **stroke("#c9b6c6", 1.2))
    rails = [rect(-14, y, pickets * 32, 9, 2, "#e2d3dc") for y in (-56, -26)]
    return [rails, [at(i * 32, 0, picket) for i in range(pickets)]]


def _glass(outline):
    return path(outline, ramp("#8fd3f7", "#fff0b8"), **stroke(WHITE, 7))


def _window():
    louvres = "".join(f"M46 {y}h12" for y in range(-84, -6, 12))
    shutter = [pad(40, -96, 24, 96, 3, TEAL), line(louvres, dim(TEAL, 0.3), 2)]
    blooms = [flower(x, -2 - x * 7 % 9, PINK if x % 28 else WHITE, 0.9) for x in range(-42, 43, 14)]
    return [
        mirrored(shutter),
        _glass("M-36 0V-94H36V0Z"),
        mirrored(path("M32 -90H6Q12 -50 32 -34Z", "#ffc9c0")),
        line("M0 -92V0M-34 -52H34", WHITE, 4),
        [circle(x, 2, 13, ball(LEAF)) for x in range(-42, 43, 14)],
        blooms,
        pad(-52, 6, 104, 20, 4, WOOD),
    ]


def _door():
    lantern = [circle(0, 0, 30, halo("#ffe27a")), pad(-8, -12, 16, 24, 5, "#ffe27a"), pad(-11, -16, 22, 7, 3, TEAL)]
    return [
        solid("M-50 0V-96A50 50 0 0 1 50 -96V0Z", WHITE),
        solid("M-40 0V-96A40 40 0 0 1 40 -96V0Z", TEAL),
        line("M-20 -70V-4M0 -70V-4M20 -70V-4", dim(TEAL, 0.22), 2),
        at(0, -98, path(PLUMP_HEART, ramp("#fff6c8", GOLD), **stroke(WHITE, 9)), scale=0.42),
        circle(29, -56, 5, ball(GOLD), **edge(GOLD, 1)),
        mirrored(at(72, -104, lantern)),
    ]


def _roof():
    slope = "M-316 -172L-250 -316H250L316 -172Z"
    tile = "M0 0v18a18 15 0 0 0 36 0v-18Z"
    tiles = [
        at(x + row % 2 * 18, y, path(tile, lit(TILE, (x * 7 + y * 3) % 5 * 0.04), **edge(TILE, 0.8)))
        for row, y in enumerate(range(-200, -340, -22))
        for x in range(-342, 330, 36)
    ]
    return [
        solid(slope, dim(TILE, 0.2), rim=2),
        clipped(path(slope, WHITE), tiles, path(slope, ramp((0, "#fff0c0", 0.25), (1, SHADE, 0.12)))),
        pad(-258, -324, 516, 14, 7, dim(TILE, 0.1)),
        pad(-322, -178, 644, 13, 6, WHITE),
    ]


def _gable():
    wall = path("M-112 0V-256L0 -372L112 -256V0Z", ramp(lit(PLASTER, 0.6), PLASTER), **edge(PLASTER, 1.2))
    eaves = "M-134 -240L0 -378L134 -240"
    boards = line("".join(f"M-112 {y}H112" for y in range(-340, 0, 22)), dim(PLASTER, 0.08), 1.5)
    return [
        path("M112 0V-256H142L128 -170V0Z", SHADE, opacity=0.14),
        wall,
        clipped(wall, boards, at(0, 18, line(eaves, SHADE, 24, opacity=0.13))),
        line(eaves, WHITE, 18),
        at(0, -12, line(eaves, dim(TILE, 0.4), 21), line(eaves, TILE, 17), shine("M-124 -254L-8 -374", 3, 0.4)),
        at(0, -250, _glass("M-36 0A36 36 0 1 0 36 0A36 36 0 1 0 -36 0Z"), line("M-34 0H34M0 -34V34", WHITE, 4)),
    ]


def cottage():
    """640 wide and 400 high."""
    bricks = line("M166 -366h22M186 -352h24M164 -338h26", dim(BRICK, 0.25), 2)
    return [
        shadow(20, 4, 330, 16),
        [pad(160, -384, 54, 80, 2, BRICK), bricks, pad(152, -394, 70, 16, 4, lit(BRICK, 0.3))],
        rect(-288, -180, 576, 180, 0, ramp((0, dim(PLASTER, 0.25)), (0.2, PLASTER), (1, dim(PLASTER, 0.05)))),
        [pad(x, -22, 48, 22, 5, "#d5c3bd") for x in range(-288, 288, 48)],
        _roof(),
        _gable(),
        mirrored(at(204, -56, _window())),
        at(0, -16, _door()),
        pad(-66, -18, 132, 12, 4, CREAM),
        pad(-82, -7, 164, 13, 4, CREAM),
    ]
