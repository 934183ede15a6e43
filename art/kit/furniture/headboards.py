"""Headboards, standing on the origin against a wall."""

from .. import CREAM, GOLD, WHITE, WOOD, at, ball, circle, clipped, dim, edge, line, lit, mirrored, pad, path, polar
from .. import rect, shadowed, soft, solid, stroke, through
from .toys import cloud, crescent, rainbow, toy_star


def shell_headboard(colour, width=290):
    """A fan of padded petals."""

    def petal(index):
        length = 158 - 4.5 * abs(index) ** 1.4
        return at(index * width / 15, -42, pad(-21, -length, 42, length, 21, colour), turn=index * 5.5)

    petals = [petal(index) for index in sorted(range(-4, 5), key=abs, reverse=True)]
    return shadowed(pad(-width * 0.43, -90, width * 0.86, 90, 6, dim(colour, 0.15)), petals)


def tufted_headboard(colour, width=270, studs=GOLD):
    half = width / 2
    outline = f"M{-half} 0V-158Q{32 - half} -158 {38 - half} -178"
    outline += f"Q0 -222 {half - 38} -178Q{half - 32} -158 {half} -158V0Z"
    folds = mirrored(line(f"M{x} 0l220 -220", dim(colour, 0.22), 1.5) for x in range(-360, 161, 40))
    buttons = (circle(x + y % 40, y, 2.8, dim(colour, 0.45)) for y in range(-200, 0, 20) for x in range(-160, 160, 40))
    border = line(outline, dim(colour, 0.15), 20)
    trim = at(0, 0, line(outline, studs, 3.5, stroke_dasharray="0.1 8"), scale=(0.962, 0.975))
    return shadowed(solid(outline, colour), clipped(path(outline, WHITE), folds, buttons, border), trim)


def sunrise_headboard(wood=WOOD, width=270):
    """A cane arch with rays that spread from a half sun."""
    half = width / 2
    arch = f"M{-half} 0V-104C{-half} -232 {half} -232 {half} -104V0"
    rays = at(
        0, -96, (line(through([(0, 0), polar(170, angle)], closed=False), wood, 4) for angle in range(-90, 91, 9))
    )
    return shadowed(
        path(arch, soft(lit(wood, 0.6))),
        clipped(path(arch, WHITE), rays),
        circle(0, -112, 44, soft(GOLD), **stroke(wood, 6)),
        line(arch, dim(wood, 0.45), 13),
        line(arch, wood, 10),
    )


def house_headboard(colour, width=128):
    half = width / 2
    eaves = f"M{-half - 5} -118L0 -172L{half + 5} -118"
    return shadowed(
        pad(half - 32, -168, 15, 36, 2, CREAM),
        solid(f"M{-half} 0V-122L0 -172L{half} -122V0Z", lit(colour, 0.45)),
        [line(f"M{x} {-168 + abs(x) * 0.8}V0", colour, 1.5) for x in range(-48, 49, 16)],
        circle(0, -132, 15, "#4d4a9c", **stroke(CREAM, 4)),
        at(0, -131, toy_star(9)),
        line(eaves, dim(colour, 0.45), 12),
        line(eaves, colour, 9.5),
    )


def rainbow_headboard(colour, width=128):
    half = width / 2
    return shadowed(
        pad(-half, -106, width, 106, 4, lit(colour, 0.4)),
        at(0, -106, circle(0, 0, half - 6, lit(colour, 0.5)), rainbow(half - 4, 8)),
        mirrored(at(half - 16, -102, cloud(), scale=0.55)),
    )


def castle_headboard(colour, width=128):
    half = width / 2
    battlements = (pad(x, -142, 15, 18, 2, lit(colour, 0.5)) for x in (-32, -7.5, 17))
    tower = [
        pad(half - 24, -148, 24, 148, 3, lit(colour, 0.35)),
        rect(half - 16, -134, 8, 15, 4, dim(colour, 0.45)),
        solid(f"M{half - 28} -146L{half - 12} -180L{half + 4} -146Z", colour),
        circle(half - 12, -181, 3.5, ball(GOLD), **edge(GOLD, 1)),
    ]
    wall = pad(-half, -130, width, 130, 2, lit(colour, 0.5))
    return shadowed(battlements, wall, mirrored(tower), at(0, -113, crescent(), scale=0.45))
