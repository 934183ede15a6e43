"""Pianos, keyboards and their benches. The keys face the front, and the origin is under the middle."""

from .. import CREAM, GOLD, HUES, INK, WHITE, at, ball, circle, dim, edge, line, lit, mirrored, oval, pad, path, poly
from .. import ramp, rect, row, star_path
from ..outlines import trace
from ..room import Model, box, cutout, cylinder, decal, floor_shadow, laid, lathe, prism, rod, slab
from ..room.solids import Part
from .finishes import BRASS, IRON, STEEL
from .heirlooms import candelabrum
from .seating import legs
from .trinkets import metronome

KEY = 8
WING = "M-90 44V-84C-90 -140 -14 -140 -2 -84C8 -34 90 -50 90 10V44Z"
RIM_HEIGHT = 126
BENCH_HEIGHT = 62


def quaver(colour):
    return [oval(-4, 8, 6, 4.5, colour), line("M1 7V-14Q3 -6 10 -3", colour, 2.4)]


def _keys(width, depth):
    """Seen from above, running forward from the origin."""
    xs = range(KEY - width // 2, width // 2, KEY)
    sharps = [rect(x - 2.4, 0, 4.8, depth * 0.6, 0, INK) for i, x in enumerate(xs) if i % 7 not in (2, 6)]
    gaps = line("".join(f"M{x} 0v{depth}" for x in xs), STEEL, 0.8)
    return [rect(-width / 2, 0, width, depth, 0, WHITE), gaps, sharps]


def _keybed(width, top, back, colour, depth=36):
    bed = box(width, (top - 14, top), (back, back + depth), colour)
    keys = laid(_keys(width - 16, depth), y=top + 1, z=back, body=bed)
    return decal(rect(8 - width / 2, 0, width - 16, 5, 0, CREAM), y=top + 1, z=back + depth, body=keys)


def _score():
    page = [pad(0, -36, 27, 36, 1, CREAM), [at(x, y, quaver(INK), scale=0.4) for x, y in ((9, -24), (19, -12))]]
    return [page, at(-27, 0, page)]


def _pedals(z):
    return decal([pad(-9, -90, 18, 78, 2, dim(BRASS, 0.2)), row(11, *[pad(-4, -14, 8, 7, 3, GOLD)] * 3)], z=z)


def _grand(colour, top, *upper):
    turned_leg = [(5, 0), (6, 8), (4, 12), (10, 74), (7, 80), (12, 90)]
    return Model(
        floor_shadow(180, (-110, 70), 50),
        [lathe(turned_leg, colour, x, z) for x, z in ((-48, -96), (-76, 34), (76, 34))],
        _pedals(30),
        laid(top, y=RIM_HEIGHT, body=slab(WING, (90, RIM_HEIGHT), colour)),
        _keybed(180, 104, 44, colour),
        upper,
    )


def _raised_lid(colour):
    """Hinged along the straight side, and painted with stars beneath."""

    def lifted(x, z):
        return -90 + (x + 90) * 0.8, RIM_HEIGHT + (x + 90) * 0.6, min(z, 14)

    def paint(place):
        corners = [place.point(*lifted(x, z)) for x, z in trace(WING)[0]]
        spots = ((-50, -90), (-30, -50), (-56, -20), (10, -20), (56, 0), (-14, 2))
        stars = [at(*place.point(*lifted(*spot)), path(star_path(5, 2), GOLD)) for spot in spots]
        return [poly(corners, ramp(lit(colour, 0.3), dim(colour, 0.2)), **edge(BRASS, 2.5)), stars]

    lid = Part(((-90, 54), (RIM_HEIGHT, RIM_HEIGHT + 108), (-126, 14)), paint)
    return lid, rod([(78, RIM_HEIGHT, 15), lifted(70, 14)], 3.5, BRASS)


def concert_grand(colour):
    strings = line("".join(f"M{x} 20V{min(-10, x * 0.9 - 36)}" for x in range(-76, 70, 10)), dim(BRASS, 0.3), 1.2)
    harp = [at(0, -5, path(WING, ramp(GOLD, BRASS)), scale=0.88), strings]
    return _grand(colour, harp, _raised_lid(colour), decal(_score(), y=RIM_HEIGHT, z=38))


def salon_grand(colour):
    """Its lid is closed, to carry candles."""
    inlay = at(0, -5, line(WING, BRASS, 3), scale=0.88)
    candles = cutout(at(0, 0, candelabrum(), scale=1.3), x=-30, y=RIM_HEIGHT, z=-70)
    return _grand(colour, inlay, candles, decal(_score(), y=RIM_HEIGHT, z=38))


def upright_piano(colour):
    case = "M-94 0V-176H-70Q0 -214 70 -176H94V0Z"
    panel = rect(-18, -166, 36, 48, 14, lit(colour, 0.3), stroke=BRASS, stroke_width=2)
    face = [row(130, *[[panel, at(0, -142, quaver(GOLD))]] * 2), at(0, -182, path(star_path(10, 4), GOLD))]
    return Model(
        floor_shadow(188, (-20, 76)),
        decal([face, at(0, -114, _score())], z=44, body=prism(case, (-16, 44), colour)),
        _pedals(46),
        [rod([(x, 0, 72), (x, 90, 72)], 9, colour) for x in (-82, 82)],
        _keybed(188, 104, 44, colour),
        cutout(metronome(), x=80, y=176, z=20),
    )


def buttoned_bench(colour, wood):
    buttons = [row(24, *[circle(0, z, 2.5, dim(colour, 0.4))] * 4) for z in (-10, 10)]
    cushion = laid(buttons, y=BENCH_HEIGHT, body=box(112, (46, BENCH_HEIGHT), 50, colour, radius=7))
    return Model(floor_shadow(110, 48), legs(94, 36, 38, wood, thickness=8), box(108, (38, 46), 46, wood), cushion)


def swivel_bench(colour, metal=BRASS):
    feet = [rod([(x, 0, z), (x * 0.7, 16, z * 0.7), (0, 24, 0)], 5, metal) for x, z in ((0, -26), (-26, 14), (26, 14))]
    seat = lathe([(26, 46), (32, 50), (32, 57), (26, BENCH_HEIGHT)], colour)
    return Model(floor_shadow(56, 56, 28), feet, cylinder(5, (20, 46), metal), seat)


def lyre_bench(colour, metal=BRASS):
    lyre = mirrored(line("M40 0C40 -30 -40 -18 -46 -46", metal, 5))
    bolsters = [box((x - 9, x + 9), (BENCH_HEIGHT - 4, BENCH_HEIGHT + 14), 50, colour, radius=9) for x in (-50, 50)]
    seat = box(112, (46, BENCH_HEIGHT - 4), 50, colour, radius=5)
    return Model(floor_shadow(104, 48), decal(lyre, z=-20), decal(lyre, z=20), seat, bolsters)


def _synthesiser(colour, top, z=0, width=170):
    controls = [
        rect(-18, -17, 36, 12, 2, "#7fe8e0"),
        mirrored([circle(28 + 12 * i, -11, 3.6, ball(hue)) for i, hue in enumerate(HUES[:4])]),
    ]
    panel = decal(controls, y=top, z=z - 12, body=box(width, (top - 14, top + 22), (z - 30, z - 12), colour, radius=3))
    return panel, _keybed(width, top, z - 12, colour, depth=42)


def stage_keyboard(colour):
    cross = mirrored(line("M-52 0L52 -92", IRON, 7), line("M40 0H64", STEEL, 6))
    return Model(floor_shadow(150, 56), decal(cross, z=-18), decal(cross, z=18), _synthesiser(colour, 106))


def stacked_keyboards(lower, upper):
    frame = [rod([(x, 0, -50), (x, 130, -40), (x, 74, -10), (x, 0, 34)], 5, STEEL) for x in (-60, 60)]
    return Model(floor_shadow(150, 76), frame, _synthesiser(lower, 88, z=16), _synthesiser(upper, 136, -30, width=144))


def combo_organ(colour):
    grille = [pad(-60, -80, 120, 60, 12, CREAM), row(12, *[line("M0 -72V-28", dim(CREAM, 0.25), 2.5)] * 9)]
    return Model(
        floor_shadow(170, 60),
        legs(130, 36, 12, STEEL, splay=4),
        decal(grille, z=20, body=box(156, (12, 92), (-30, 20), colour, radius=5)),
        _synthesiser(colour, 106),
        cutout(_score(), y=128, z=-20),
    )
