"""Sofas with a character: for a salon, a night club or a den. A narrow one is an armchair."""

from .. import CREAM, GOLD, RED, WHITE, around, at, ball, circle, clipped, dim, edge, line, lit, mirrored, oval, pad
from .. import path, rect, rimmed, row, solid
from ..room import Model, box, cutout, decal, floor_shadow, prism, rod
from .finishes import BRASS, IRON, OAK, STEEL, WALNUT
from .seating import DEPTH, SEAT, legs, pillow


def _bays(width, pitch):
    """Equal spans, each about `pitch` across, that share a width."""
    count = max(1, round(width / pitch))
    return [(width * (i / count - 0.5), width * ((i + 1) / count - 0.5)) for i in range(count)]


def _seats(width, colour, radius=11):
    return [box(xs, (42, SEAT), (-32, 62), lit(colour, 0.06), radius) for xs in _bays(width, 100)]


def _scatter(colours, width):
    reach = width / 2 - 34 if len(colours) > 1 else 0
    spots = ((-reach, -10), (reach, 10), (38 - reach, 6))
    return [cutout(pillow(colour, turn), x, SEAT, 6) for colour, (x, turn) in zip(colours, spots)]


def _tufting(outline, colour):
    """Deep buttoning inside an outline."""
    spots = [(x + y % 34, -y) for y in range(0, 170, 17) for x in range(-204, 204, 34)]
    creases = "".join(f"M{x - 17} {y - 17}l17 17l17 -17" for x, y in spots)
    buttons = [circle(x, y, 2.3, dim(colour, 0.4)) for x, y in spots]
    return clipped(path(outline, WHITE), line(creases, dim(colour, 0.17), 1.4), buttons)


def _scroll_arms(inner, colour, trim, foot):
    def arm(side):
        outline = f"M0 {-foot}V-84C0 -112 {side * 42} -112 {side * 42} -88Q{side * 42} -74 {side * 27} -70V{-foot}Z"
        studs = line(f"M7 {-foot - 6}V-85C7 -103 35 -103 35 -88Q35 -79 20 -75V{-foot - 6}", trim, 2.6)
        face = at(0, 0, studs, circle(21, -88, 4, ball(trim)), scale=(side, 1))
        return decal(face, z=56, body=prism(outline, (-56, 56), colour)).moved(x=side * inner / 2)

    return arm(-1), arm(1)


def _carved_legs(width, wood):
    knee = solid("M-9 -30H9Q12 -20 4 -10Q2 -4 7 0H-3Q-4 -14 -9 -30Z", wood, rim=1)
    pair = mirrored(at(width / 2, 0, knee))
    return decal(pair, z=-48), decal(pair, z=52)


def _carved_rail(width, wood):
    rosette = at(0, -33, mirrored(oval(14, 1, 11, 4, ball(wood), **edge(wood, 0.8))), circle(0, 1, 7, ball(wood)))
    return decal(rosette, z=58, body=box(width, (28, 42), (-56, 58), wood, radius=4))


def chesterfield(colour, width=330, pillows=(GOLD,), feet=WALNUT):
    inner = width - 76
    back = box(inner, (42, 124), (-60, -32), colour, radius=12)
    return Model(
        floor_shadow(width - 16, DEPTH),
        legs(width - 52, 92, 14, feet, thickness=13),
        decal(_tufting(f"M{6 - inner / 2} -60V-116H{inner / 2 - 6}V-60Z", colour), z=-32, body=back),
        box(inner, (14, 42), (-60, 56), dim(colour, 0.08), radius=4),
        _seats(inner, colour),
        _scroll_arms(inner, colour, BRASS, foot=14),
        _scatter(pillows, inner),
    )


def camelback(colour, width=330, pillows=(CREAM,), wood=BRASS):
    """A humped, buttoned back in a carved frame."""
    inner = width - 76
    half = inner / 2
    hump = f"C{-half * .7} -134 {-half * .6} -118 {-half * .4} -138Q0 -170 {half * .4} -138"
    outline = f"M{-half} -42V-116{hump}C{half * .6} -118 {half * .7} -134 {half} -116V-42Z"
    crest = at(0, -155, [at(0, 3, oval(0, -8, 4, 9, ball(wood)), turn=turn) for turn in (-70, 70, -35, 35, 0)])
    face = [_tufting(outline, colour), rimmed(outline, lit(wood, 0.15), 6), crest]
    return Model(
        floor_shadow(width - 16, DEPTH),
        _carved_legs(width - 46, wood),
        decal(face, z=-32, body=prism(outline, (-50, -32), colour)),
        _carved_rail(inner, wood),
        box(inner, (42, SEAT), (-32, 62), lit(colour, 0.06), radius=13),
        _scroll_arms(inner, colour, wood, foot=28),
        _scatter(pillows, inner),
    )


def cameo_settee(colour, width=330, pillows=(CREAM,), wood=BRASS):
    """An oval, embroidered back for each sitter, and open arms."""
    inner = width - 30
    cameo = [
        mirrored(line("M24 30V56", dim(wood, 0.1), 7)),
        oval(0, 0, 47, 46, ball(wood), **edge(wood, 1.3)),
        oval(0, 0, 40, 39, ball(colour), **edge(wood, 1.3)),
        around(8, oval(0, -13, 4.5, 9, lit(colour, 0.6))),
        circle(0, 0, 4, ball(GOLD)),
        circle(0, -47, 6, ball(wood), **edge(wood, 1)),
    ]

    def arm(x):
        rail = rod([(x, 42, 46), (x, 80, 40), (x, 94, 48), (x, 98, 0), (x, 100, -40), (x, 42, -46)], 7, wood)
        return rail, box((x - 7, x + 7), (96, 107), (-20, 28), colour, radius=5)

    return Model(
        floor_shadow(width, DEPTH),
        _carved_legs(width - 26, wood),
        decal([at(sum(xs) / 2, -112, cameo) for xs in _bays(inner, 100)], z=-40),
        _carved_rail(width - 6, wood),
        box(inner, (42, SEAT), (-36, 62), colour, radius=13),
        [arm(side * (inner / 2 + 8)) for side in (-1, 1)],
        _scatter(pillows, inner),
    )


def channel_sofa(colour, width=330, pillows=(GOLD,), plinth=BRASS):
    """Upright rolls of velvet on a metal plinth."""
    inner = width - 52
    return Model(
        floor_shadow(width, DEPTH),
        box(width - 14, (0, 14), 106, plinth),
        [box(xs, (14, 122), (-60, -32), colour, radius=13) for xs in _bays(inner, 30)],
        box(inner, (14, 42), (-32, 56), dim(colour, 0.08), radius=6),
        box(inner, (42, SEAT), (-32, 62), lit(colour, 0.08), radius=12),
        [
            box((side * inner / 2, side * width / 2), (14, 106 - max(zs) / 4), zs, colour, radius=13)
            for side in (-1, 1)
            for zs in _bays(120, 30)
        ],
        _scatter(pillows, inner),
    )


def bubble_sofa(colour, width=330, pillows=(GOLD,)):
    """Nothing but fat cushions."""
    inner = width - 72
    return Model(
        floor_shadow(width, DEPTH, 36),
        [box(xs, (0, 126), (-64, -20), colour, radius=22) for xs in _bays(inner, 84)],
        [box(xs, ys, (-20, 64), lit(colour, 0.06), 17) for xs in _bays(inner, 84) for ys in ((0, 34), (34, SEAT))],
        [box((side * inner / 2, side * width / 2), (0, 92), (-52, 54), colour, radius=18) for side in (-1, 1)],
        _scatter(pillows, inner),
    )


def wave_sofa(colour, width=330, pillows=(GOLD,), feet=BRASS):
    """Its back sweeps down from one end, like a comet's tail."""
    half = width / 2 - 6
    sweep = f"C{-half - 14} -150 {-half * .5} -156 {-half * .1} -130S{half} -122 {half} -84"
    outline = f"M{-half} -40{sweep}V-40Z"
    seams = [at(0, drop, line(f"M{-half} -40{sweep}", lit(colour, 0.35), 2.2)) for drop in (14, 30, 46)]
    return Model(
        floor_shadow(width, DEPTH, 44),
        legs(width - 70, 80, 22, feet, splay=6, thickness=5),
        decal(clipped(path(outline, WHITE), seams), z=-32, body=prism(outline, (-54, -32), colour)),
        box(width, (22, SEAT), (-32, 62), lit(colour, 0.05), radius=22),
        _scatter(pillows, width - 50),
    )


def pallet_sofa(colour, width=330, pillows=(GOLD,), wood=OAK):
    def pallet(y):
        blocks = [box((x - 13, x + 13), (y, y + 14), 112, dim(wood, 0.1)) for x in (13 - width / 2, 0, width / 2 - 13)]
        return blocks, box(width, (y + 14, y + 21), 116, wood)

    return Model(
        floor_shadow(width, DEPTH),
        pallet(0),
        pallet(21),
        [box(width, (y, y + 22), (-58, -52), wood) for y in (52, 80, 108)],
        [box(xs, (SEAT, 120), (-52, -24), colour, radius=13) for xs in _bays(width - 20, 100)],
        _seats(width - 8, colour),
        _scatter(pillows, width - 20),
    )


def tailfin_sofa(paint, width=330, pillows=(GOLD,), leather=CREAM):
    """The back end of an old car, with a bench seat in its boot."""
    inner = width - 76
    lamps = [circle(0, -y, 9, ball(hue), **edge(lit(STEEL, 0.6), 3)) for y, hue in ((48, GOLD), (72, RED))]
    fin = prism("M-19 -14V-76Q-16 -98 0 -116Q16 -98 19 -76V-14Z", (-58, 58), paint)
    plate = [pad(-28, -34, 56, 20, 3, GOLD), at(0, -24, row(10, *[rect(-3, -5, 6, 10, 2, IRON)] * 4))]
    return Model(
        floor_shadow(width, DEPTH),
        legs(width - 40, 70, 14, IRON, thickness=20),
        [box(xs, (42, 122), (-58, -32), leather, radius=10) for xs in _bays(inner, 26)],
        box(inner, (14, 42), (-58, 58), paint, radius=4),
        _seats(inner, leather),
        [decal(lamps, z=58, body=fin).moved(x=side * (inner / 2 + 19)) for side in (-1, 1)],
        decal(plate, z=72, body=box(width + 6, (14, 30), (62, 72), STEEL, radius=5)),
        _scatter(pillows, inner),
    )
