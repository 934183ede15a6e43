"""Loungers, deckchairs, garden chairs, and the little tables that stand beside them."""

from .. import CREAM, at, ball, circle, clipped, dim, edge, line, lit, oval, poly, ramp, shadow, solid
from ..room import Model, box, cutout, decal, floor_shadow, laid, lathe, rod
from ..room.solids import Part
from .finishes import BRASS, IRON, IVORY, OAK, RATTAN
from .seating import legs, pillow

SIDE_TABLE = 62


def cloth(profile, width, *stripes):
    """A strip through `(y, z)` points, striped along its length."""
    heights, depths = zip(*profile)
    spans = (-width / 2, width / 2), (min(heights), max(heights)), (min(depths), max(depths))

    def band(place, start, end, fill, **style):
        left, right = ([place.point(width * (share - 0.5), y, z) for y, z in profile] for share in (start, end))
        return poly(left + right[::-1], fill, **style)

    def paint(place):
        fills = (ramp(lit(hue, 0.12), dim(hue, 0.12), lit(hue, 0.25), hue) for hue in stripes)
        bands = [band(place, i / len(stripes), (i + 1) / len(stripes), fill) for i, fill in enumerate(fills)]
        return [bands, band(place, 0, 1, "none", **edge(stripes[0], 1.2))]

    return Model(Part(spans, paint))


def _side_rails(profile, width, thickness, colour):
    return [rod([(side * width / 2, y, z) for y, z in profile], thickness, colour) for side in (-1, 1)]


def _bolster(colour, y, z):
    return box(58, (y, y + 20), (z, z + 20), colour, radius=10)


def teak_lounger(colour, wood=OAK):
    mattress = ((112, -112), (50, -42), (50, 112), (39, 115))
    return Model(
        floor_shadow(92, 220),
        legs(78, 180, 28, wood, thickness=8),
        box(94, (28, 38), (-112, 112), wood),
        _side_rails(((40, -100), (106, -114), (42, -42)), 88, 6, wood),
        cloth(mattress, 86, *[colour, IVORY] * 3, colour),
        _bolster(IVORY, 86, -92),
    )


def wave_lounger(colour, cushion, metal=IVORY):
    wave = ((122, -108), (96, -92), (62, -62), (44, -34), (44, -10), (58, 22), (66, 44), (58, 72), (34, 112))
    runners = ((96, -92), (2, -80), (2, 96), (34, 112))
    return Model(
        floor_shadow(90, 210),
        _side_rails(runners, 76, 4, metal),
        cloth(wave, 84, colour, lit(colour, 0.15), colour),
        _side_rails(wave, 86, 6, metal),
        _bolster(cushion, 90, -90),
    )


def wicker_lounger(colour, cushion):
    weave = line("M-44 -8H44M-44 -16H44M-44 -24H44", dim(RATTAN, 0.25), 3, stroke_dasharray="4 6")
    return Model(
        floor_shadow(100, 220),
        decal(_cane_fan(56, RATTAN), y=72, z=-100),
        decal(weave, z=108, body=box(98, (0, 32), (-98, 108), RATTAN, radius=5)),
        box(92, (32, 52), (-66, 106), colour, radius=9),
        box(88, (32, 98), (-96, -66), colour, radius=12),
        cutout(pillow(cushion, 6), y=52, z=-54),
        laid(line("M-44 60H44M-44 78H44", cushion, 10), y=52.5),
    )


def _cane_fan(radius, colour):
    """A round, woven back, centred on the origin."""
    disc = circle(0, 0, radius, ball(lit(colour, 0.2)), **edge(colour, 1.2))
    spokes = [
        at(0, radius * 0.6, line(f"M0 0V{-2 * radius}", dim(colour, 0.22), 1.4), turn=t) for t in range(-84, 85, 12)
    ]
    hoops = [circle(0, 0, radius * share, "none", **edge(lit(colour, 0.3), 2)) for share in (0.55, 0.8)]
    return [disc, clipped(disc, spokes), hoops, circle(0, 0, radius - 3, "none", stroke=colour, stroke_width=5)]


def deckchair(*stripes, wood=OAK):
    sling = ((94, -44), (68, -32), (44, -14), (30, 6), (28, 24), (36, 42))
    struts = ((0, 42), (96, -46)), ((0, -46), (38, 44)), ((0, -46), (66, -19))
    bars = [rod([(-30, y, z), (30, y, z)], 4, wood) for y, z in (sling[0], sling[-1])]
    return Model(
        floor_shadow(62, 86), cloth(sling, 52, *stripes), bars, [_side_rails(strut, 60, 4, wood) for strut in struts]
    )


def slatted_chair(colour, cushion):
    """Low and fan-backed, with broad arms."""

    def slat(index):
        top = 66 - 3 * index * index
        return at(index * 9, 0, solid(f"M-5 0V{-top}a5.5 5.5 0 0 1 11 0L5 0Z", colour, rim=1), turn=index * 3)

    arms = [box((side * 25, side * 38), (46, 50), (-30, 36), colour) for side in (-1, 1)]
    return Model(
        floor_shadow(68, 68),
        legs(57, 54, 46, colour, thickness=6),
        decal(map(slat, range(-2, 3)), y=24, z=-30),
        box(49, (20, 30), (-28, 34), colour),
        cutout(at(0, 0, pillow(cushion), scale=0.75), y=30, z=-16),
        arms,
    )


def hoop_chair(colour, cushion, metal=IRON):
    """A round nest on wire legs."""
    nest = [_cane_fan(37, colour), oval(0, 21, 29, 11, ball(cushion), **edge(cushion, 1.2))]
    frame = legs(30, 24, 28, metal, splay=9, thickness=3)
    return Model(floor_shadow(56, 56, 28), frame, decal([nest, at(0, 19, pillow(IVORY, -8), scale=0.66)], y=56, z=22))


def peacock_chair(cushion, accent):
    hourglass = lathe([(46, 0), (30, 24), (48, 48)], RATTAN)
    return Model(
        floor_shadow(100, 100, 50),
        decal(_cane_fan(76, RATTAN), y=122, z=-50),
        hourglass,
        lathe([(47, 48), (50, 56), (44, 64)], cushion),
        cutout(pillow(accent), y=64, z=-14),
    )


def egg_chair(colour, cushion, accent, metal=IRON):
    """Hangs from its own stand."""
    egg = solid(
        "M0 -190C44 -190 64 -120 62 -84C60 -40 32 -28 0 -28S-60 -40 -62 -84C-64 -120 -44 -190 0 -190Z", colour, ball
    )
    lattice = line("".join(f"M{x} -200l120 180m0 -180l-120 180" for x in range(-180, 70, 14)), dim(colour, 0.2), 1.2)
    hollow = oval(0, -106, 46, 62, ramp(dim(colour, 0.45), dim(colour, 0.2)), stroke=lit(colour, 0.3), stroke_width=6)
    stand = line("M0 -190V-212C-96 -226 -100 -20 -30 -4", metal, 5)
    seat = [oval(0, -96, 38, 38, ball(cushion)), oval(0, -60, 44, 16, ball(cushion), **edge(cushion, 1.2))]
    foot = [shadow(0, 0, 62, 10), oval(0, -3, 48, 9, "none", stroke=metal, stroke_width=5)]
    return [foot, stand, egg, clipped(egg, lattice), hollow, seat, at(4, -68, pillow(accent, 10))]


def papasan_chair(cushion, accent):
    tufts = [at(0, 0, line("M0 -24V-54", dim(cushion, 0.2), 1.6), turn=turn) for turn in range(0, 360, 36)]
    bowl = [_cane_fan(72, RATTAN), circle(0, 0, 62, ball(cushion), **edge(cushion, 1.3)), tufts]
    hollow = [oval(0, 6, 28, 24, ramp(dim(cushion, 0.22), cushion)), at(0, 26, pillow(accent, -10))]
    base = lathe([(46, 0), (34, 18), (42, 36)], RATTAN)
    return Model(floor_shadow(110, 110, 55), base, cutout(at(0, -78, bowl, hollow, scale=(0.94, 0.8))))


def _laden(table, things):
    spots = (30 * (i - (len(things) - 1) / 2) for i in range(len(things)))
    return Model(floor_shadow(66, 66, 33), table, [cutout(thing, x, SIDE_TABLE) for thing, x in zip(things, spots)])


def drum_stool(colour, *things, top=CREAM, radius=36):
    """Like the other side tables, it takes drawings to stand on it."""
    barrel = lathe([(radius * 0.72, 0), (radius, 20), (radius, 42), (radius * 0.85, SIDE_TABLE)], colour, cap=top)
    studs = line(f"M{4 - radius} -30Q0 -16 {radius - 4} -30", top, 5, stroke_dasharray="0.1 11")
    return _laden(decal(studs, body=barrel), things)


def tray_table(colour, *things, frame=BRASS, radius=36):
    top = lathe([(radius - 3, SIDE_TABLE - 8), (radius, SIDE_TABLE)], colour)
    return _laden([legs(radius * 0.8, radius * 0.8, SIDE_TABLE - 8, frame, splay=10, thickness=4), top], things)


def crate_table(wood, *things, radius=36):
    size = radius * 1.7
    boards = [box(size, (y, y + 10), size, wood) for y in (12, SIDE_TABLE - 10)]
    return _laden([legs(size - 8, size - 8, SIDE_TABLE - 10, dim(wood, 0.08)), boards], things)
