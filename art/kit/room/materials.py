"""Materials. Each function returns one: a function `(width, height)` that covers that rectangle from (0, 0)."""

import math
import random

from ..colours import GOLD, SHADE, WHITE, dim, lit, mix
from ..furniture.finishes import IVORY
from ..groups import around, at, clipped
from ..paint import ramp, soft, stroke
from ..shapes import circle, line, oval, path, polar, poly, rect, star_path


def _grid(width, height, step_x, step_y, stagger=0):
    """(column, row, x, y) of cells that more than cover the rectangle; odd rows are shifted by `stagger` cells."""
    for row in range(-1, math.ceil(height / step_y) + 1):
        for column in range(-1, math.ceil(width / step_x) + 1):
            yield column, row, (column + stagger * (row % 2)) * step_x, row * step_y


def _varied(colour, chance, amount):
    return chance.choice((lit, dim))(colour, chance.randrange(4) * amount / 3)


def plain(colour):
    return lambda width, height: rect(0, 0, width, height, 0, ramp(colour, lit(colour, 0.14)))


def _material(ground, pattern):
    """`pattern(width, height, chance)` over a plain ground."""
    return lambda width, height: [plain(ground)(width, height), list(pattern(width, height, random.Random(ground)))]


def stripes(ground, colour, pitch=44):
    def pattern(width, height, _):
        for x in range(8, int(width), pitch):
            yield rect(x, 0, pitch * 0.42, height, 0, colour), rect(x + pitch * 0.69, 0, 1.5, height, 0, colour)

    return _material(ground, pattern)


def wallpaper(ground, motif, pitch=56):
    """Any small drawing, repeated in staggered rows."""
    return _material(ground, lambda w, h, _: (at(x, y, motif) for *_, x, y in _grid(w, h, pitch, pitch * 0.8, 0.5)))


def sprig(colour):
    leaves = [
        at(0, y, path("M0 0Q-6 -7 0 -14Q6 -7 0 0Z", colour), turn=turn) for y, turn in ((6, -55), (1, 55), (-3, 0))
    ]
    return [line("M0 12V-4", colour, 1.4), leaves]


def blossom(colour, heart=GOLD):
    return [around(5, oval(0, -5.5, 3.4, 4.6, colour)), circle(0, 0, 2.4, heart)]


def twinkle(colour):
    return path(star_path(8, 3, points=4), colour)


def trellis(ground, colour, pitch=54):
    """Interlaced ogees."""
    half, tall = pitch / 2, pitch * 0.8
    ogee = f"M0 {-tall}C0 {-half} {half} {-half * .7} {half} 0S0 {half} 0 {tall}"
    return wallpaper(ground, [line(ogee, colour, 2), at(0, 0, line(ogee, colour, 2), scale=(-1, 1))], pitch)


def planks(colour, breadth=36, length=230, across=False):
    """Boards that run toward the viewer on a floor and upright on a wall, unless they lie `across`."""

    def boards(width, height, chance):
        for x in range(0, int(width), breadth):
            for y in range(-chance.randrange(length), int(height), length):
                tone, grain = _varied(colour, chance, 0.1), x + chance.uniform(0.2, 0.8) * breadth
                yield rect(x, y, breadth, length, 0, tone, **stroke(dim(colour, 0.3), 1))
                yield line(f"M{grain:.0f} {y + 20}q5 {length * .3} 0 {length * .7}", dim(tone, 0.1), 1.2)

    def turned_boards(width, height, chance):
        return [at(width, 0, boards(height, width, chance), turn=90)]

    return _material(colour, turned_boards if across else boards)


def chevron(colour, breadth=58, pitch=30):
    def pattern(width, height, chance):
        for column, _, x, y in _grid(width, height + breadth, breadth, pitch):
            left, right = (0, -breadth) if column % 2 else (-breadth, 0)
            corners = [(x, y + left), (x + breadth, y + right), (x + breadth, y + right + pitch), (x, y + left + pitch)]
            tone = _varied(dim(colour, 0.05 * (column % 2)), chance, 0.1)
            yield poly(corners, tone, **stroke(dim(colour, 0.28), 1))

    return _material(colour, pattern)


def tiles(*colours, size=(60, 60), grout=IVORY, stagger=0, motif=None, variety=0.06):
    """Several colours make a chequerboard; `motif` is drawn on each tile."""

    def pattern(width, height, chance):
        for column, row, x, y in _grid(width, height, *size, stagger):
            tone = _varied(colours[(column + row) % len(colours)], chance, variety)
            yield rect(x + 0.8, y + 0.8, size[0] - 1.6, size[1] - 1.6, 0, ramp(lit(tone, 0.1), tone))
            yield motif and at(x + size[0] / 2, y + size[1] / 2, motif)

    return _material(grout, pattern)


def bricks(colour, mortar="#eadbcb"):
    return tiles(colour, size=(46, 19), grout=mortar, stagger=0.5, variety=0.16)


def diamonds(ground, colour, pitch=84, inset=1):
    """A diagonal chequerboard; with a small `inset`, pale tiles with keystones at their corners."""

    def pattern(width, height, _):
        for *_, x, y in _grid(width, height, pitch, pitch):
            yield rect(x, y, pitch, pitch, 0, "none", **stroke(dim(ground, 0.14), 1)) if inset < 1 else ""
            yield at(x, y, poly([polar(pitch / 2 * inset, angle) for angle in (0, 90, 180, 270)], soft(colour)))

    return _material(ground, pattern)


def hexagons(*colours, radius=26, grout=IVORY):
    def pattern(width, height, chance):
        corners = [polar(radius - 1, angle) for angle in range(0, 360, 60)]
        for *_, x, y in _grid(width, height, radius * math.sqrt(3), radius * 1.5, 0.5):
            yield at(x, y, poly(corners, _varied(chance.choice(colours), chance, 0.07)))

    return _material(grout, pattern)


def scales(colour, radius=14):
    def pattern(width, height, chance):
        for *_, x, y in reversed(list(_grid(width, height, radius * 2, radius, 0.5))):
            yield circle(x, y, radius, soft(_varied(colour, chance, 0.18)), **stroke(IVORY, 1.2))

    return _material(colour, pattern)


def terrazzo(ground, *chips):
    def pattern(width, height, chance):
        for *_, x, y in _grid(width, height, 30, 30):
            chip = [polar(chance.uniform(2, 7), angle) for angle in range(0, 360, 72)]
            yield at(x + chance.uniform(0, 26), y + chance.uniform(0, 26), poly(chip, chance.choice(chips)))

    return _material(ground, pattern)


def marble(ground, vein, size=130):
    def pattern(width, height, chance):
        yield tiles(ground, size=(size, size), grout=dim(ground, 0.16), variety=0.04)(width, height)
        for *_, x, y in _grid(width, height, size / 2, size):
            bends = "".join(f"q{chance.randint(0, 34)} {chance.randint(0, 26)} 34 26" for _ in range(3))
            streak = f"M{x} {y + chance.randrange(size)}{bends}"
            yield [line(streak, mix(ground, vein, 0.6), breadth, opacity=0.12) for breadth in (16, 7, 2)]

    return _material(ground, pattern)


def panels(colour, size=(110, None), margin=12, motif=None):
    """Framed panels or coffers, fitted to the surface. A height of None makes one row."""

    def pattern(width, height, _):
        columns, rows = max(1, round(width / size[0])), max(1, round(height / (size[1] or height)))
        cell_x, cell_y = width / columns, height / rows
        inner_x, inner_y = cell_x - 2 * margin, cell_y - 2 * margin
        panel = [
            rect(margin, margin, inner_x, inner_y, 0, ramp(dim(colour, 0.2), lit(colour, 0.5))),
            rect(margin + 4, margin + 4, inner_x - 8, inner_y - 8, 0, ramp(dim(colour, 0.07), colour)),
            motif and at(cell_x / 2, cell_y / 2, motif),
        ]
        return (at(column * cell_x, row * cell_y, panel) for column in range(columns) for row in range(rows))

    return _material(colour, pattern)


def slats(colour, pitch=18):
    def pattern(width, height, chance):
        for x in range(0, int(width), pitch):
            tone = _varied(colour, chance, 0.05)
            yield rect(x, 0, pitch - 2, height, 0, ramp(lit(tone, 0.2), tone, dim(tone, 0.06), across=True))

    return _material(dim(colour, 0.25), pattern)


def beamed(material, colour, pitch=165):
    """A ceiling with beams that run toward the viewer."""

    def beam(x, height, width):
        side = (width / 2 - x) / 30  # The flank that faces the middle of the room shows.
        return [
            rect(x - 20, 0, 40, height, 0, SHADE, opacity=0.1),
            rect(x - 13 + side, 0, 26, height, 0, dim(colour, 0.25)),
            rect(x - 13, 0, 26, height, 0, soft(colour), **stroke(dim(colour, 0.35), 1)),
        ]

    def cover(width, height):
        count = max(2, round(width / pitch))
        return [material(width, height), [beam((i + 0.5) * width / count, height, width) for i in range(count)]]

    return cover


def bordered(material, colour, inset=46):
    """A floor or ceiling with a double line around it."""

    def cover(width, height):
        lines = ((inset, 9), (inset + 18, 3))
        frames = [rect(d, d, width - 2 * d, height - 2 * d, 0, "none", **stroke(colour, bold)) for d, bold in lines]
        return [material(width, height), frames]

    return cover


def moulding(y, width, depth, colour):
    return [
        rect(0, y + depth, width, 3, 0, SHADE, opacity=0.13),
        rect(0, y, width, depth, 0, ramp(lit(colour, 0.4), colour, dim(colour, 0.14))),
        rect(0, y + depth * 0.3, width, 1.2, 0, dim(colour, 0.16)),
        rect(0, y, width, 1.2, 0, WHITE, opacity=0.6),
    ]


def faced(width, height, material):
    """A rectangle of a material that stands on the origin."""
    return at(-width / 2, -height, clipped(rect(0, 0, width, height, 0, WHITE), material(width, height)))


def walling(material, dado=None, trim=IVORY, dado_height=128):
    """A wall with a cornice and a skirting board; `dado` is a second material below a rail."""

    def cover(width, height):
        rail, skirting = height - dado_height, height - 19
        lower = dado and clipped(rect(0, 0, width, skirting - rail, 0, trim), dado(width, skirting - rail))
        return [
            material(width, height),
            dado and [at(0, rail, lower), moulding(rail - 8, width, 9, trim)],
            moulding(0, width, 17, trim),
            moulding(skirting, width, 19, trim),
        ]

    return cover


def pilastered(material, colour=IVORY, breadth=26):
    """A wall that begins with a fluted pilaster, which hides its joint with the wall to the left."""

    def cover(width, height):
        flutes = [rect(breadth * share - 1, 38, 2, height - 78, 1, dim(colour, 0.2)) for share in (0.25, 0.5, 0.75)]
        return [
            material(width, height),
            rect(breadth, 0, 5, height, 0, SHADE, opacity=0.14),
            rect(0, 0, breadth, height, 0, ramp(lit(colour, 0.3), dim(colour, 0.1), across=True)),
            flutes,
            [moulding(y, breadth + 3, 28, colour) for y in (0, height - 28)],
        ]

    return cover
