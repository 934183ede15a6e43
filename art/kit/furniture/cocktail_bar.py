"""A home bar, its trolleys, and the trimmings of a party."""

import random

from .. import CREAM, GOLD, WHITE, at, ball, circle, dim, edge, line, lit, mirrored, oval, pad, path, ramp, rect, row
from .. import shine, solid, star_path, stroke
from ..room import Model, box, cutout, cylinder, decal, floor_shadow, glow, rod, wall_shadow
from .celestial import glowing_moon, starfield
from .finishes import BRASS, GLASS, STEEL
from .refreshments import JUICES, bottle, cocktail, cooler, ice_bucket
from .stagecraft import neon

SHELF_HEIGHTS = (0, 58, 116)
TROLLEY_TRAYS = (34, 96)


def comet(length):
    """Its head is at the origin, and its tail runs to the right."""
    tail = f"M0 -6L{length} -24Q{length * .7} -8 {length * 1.1} 0Q{length * .7} 6 {length * .9} 20L0 6Z"
    fading = ramp((0, WHITE), (0.3, "#9ff0f5", 0.8), (1, "#b79ae6", 0), across=True)
    return [path(tail, fading), glow(0, 0, 28, colour="#c8faff"), circle(0, 0, 7, WHITE)]


def comet_sky(width, height):
    """A view for a window."""
    half = width / 2
    hills = f"M{-half} 0V-52Q{-half / 2} -84 0 -48T{half} -70V0Z"
    dome = [solid("M-17 0V-14a17 17 0 0 1 34 0V0Z", "#cfc4f0", rim=0.8), line("M3 -30L8 -14", GOLD, 3)]
    return [
        rect(-half, -height, width, height, 0, ramp("#1f2068", "#4a3f9f", "#c86fb8", "#ffb0a0")),
        starfield(-half, -height, width, height * 0.7, 46),
        at(half * 0.66, -height * 0.56, glowing_moon(13)),
        at(-half * 0.56, -height * 0.66, comet(130), turn=-20),
        at(-half * 0.55, -62, dome),
        path(hills, ramp("#4f3f8f", "#352a6a")),
    ]


def drinks(count, seed=0):
    """A centred row of bottles and glasses."""
    chance = random.Random(seed)
    return row(19, *(bottle(chance.choice(JUICES), chance.randint(34, 46)) for _ in range(count)))


def glasses(count, glass=cocktail):
    return row(24, *(glass(JUICES[i % len(JUICES)]) for i in range(count)))


def glass_tower(rows, colour):
    coupe = [line("M0 -8V0M-5 0H5", GLASS, 1.6), solid("M-9 -16H9Q8 -7 0 -7T-9 -16Z", colour, rim=0.7)]
    return [at(0, -16 * level, row(18, *[coupe] * (rows - level))) for level in range(rows)]


def punch_bowl(colour):
    bowl = solid("M-26 -30H26Q26 -6 6 -5L12 0H-12L-6 -5Q-26 -6 -26 -30Z", colour, ball, rim=1)
    return [
        line("M6 -28L22 -50q4 -4 7 1", STEEL, 2.5),
        bowl,
        oval(0, -30, 26, 4, lit(colour, 0.5)),
        shine("M-19 -22Q-17 -13 -9 -11", 2),
    ]


def shaker(metal=STEEL):
    return solid("M-6 0L-9 -26L-4 -33V-39H4V-33L9 -26L6 0Z", metal, ball, rim=0.9)


def _back_bar(outline, backing, tube, metal, width=270):
    boards = [at(0, -y, pad(-width / 2, 0, width, 6, 2, metal)) for y in SHELF_HEIGHTS]
    return [path(outline, ramp(dim(backing, 0.2), lit(backing, 0.25)), **edge(backing, 2)), neon(outline, tube), boards]


def arched_back_bar(backing, tube, metal=BRASS):
    """Like the other back bars, it has a board at each of SHELF_HEIGHTS above its origin."""
    return _back_bar("M-146 26V-116C-146 -230 146 -230 146 -116V26Z", backing, tube, metal)


def round_back_bar(backing, tube, metal=BRASS):
    return _back_bar("M-172 -66a172 122 0 0 1 344 0a172 122 0 0 1 -344 0Z", backing, tube, metal)


def stepped_back_bar(backing, tube, metal=BRASS):
    return _back_bar("M-146 26V-150H-116V-174H-60V-196H60V-174H116V-150H146V26Z", backing, tube, metal)


def stock(*rows):
    """A drawing for each board of a back bar."""
    return [at(0, -y, things) for y, things in zip(SHELF_HEIGHTS, rows)]


def glass_ledges(metal=BRASS):
    """Like the other side shelves, it is centred on its origin."""
    loads = {-40: glasses(5), 20: drinks(7), 80: glasses(5, cooler)}
    ledges = [at(0, y, things, pad(-75, 0, 150, 6, 2, metal)) for y, things in loads.items()]
    return [mirrored(line("M70 -92V92", metal, 4)), ledges]


def wine_lattice(wood):
    cells = [(x, y) for y in range(-66, 67, 44) for x in range(-44, 45, 44)]
    ends = [circle(x, y, 9, ball(JUICES[(x + y) % 5]), **edge(wood, 1)) for x, y in cells]
    lattice = "".join(f"M{x} {y - 22}l22 22l-22 22l-22 -22Z" for x, y in cells)
    return [
        wall_shadow(-70, -92, 140, 184),
        rect(-70, -92, 140, 184, 4, dim(wood, 0.5), **stroke(wood, 8)),
        line(lattice, wood, 4),
        ends,
    ]


def honeycomb_shelves(colour, lining):
    cell = path("M-46 0L-25 -38H25L46 0L25 38H-25Z", ramp(dim(lining, 0.2), lit(lining, 0.3)), **stroke(colour, 7))
    cells = ((-36, -58, drinks(2, 1)), (36, -20, glasses(2)), (-36, 18, ice_bucket()), (36, 56, drinks(2, 5)))
    return [at(x, y, cell, at(0, 35, things)) for x, y, things in cells]


def spoked_wheel(radius, metal):
    spokes = [at(0, 0, line(f"M{-radius} 0H{radius}", metal, 1.4), turn=turn) for turn in range(0, 180, 45)]
    return at(0, -radius, spokes, circle(0, 0, radius, "none", **stroke(dim(metal, 0.15), 3.5)))


def _served(lower, upper):
    return [cutout(things, y=y) for things, y in zip((lower, upper), TROLLEY_TRAYS)]


def tea_trolley(colour, lower, upper, metal=BRASS):
    """Like the other trolleys, it carries a drawing on each tray."""
    return Model(
        floor_shadow(116, 56),
        [rod([(x, 8, z), (x, 108, z)], 4, metal) for x in (-56, 56) for z in (-28, 28)],
        [box(112, (y - 6, y), 54, colour) for y in TROLLEY_TRAYS],
        _served(lower, upper),
        [rod([(-56, 108, z), (56, 108, z), (74, 120, z)], 3, metal) for z in (-28, 28)],
        [decal([at(-50, 0, spoked_wheel(22, metal)), at(56, 0, spoked_wheel(7, metal))], z=z) for z in (-31, 31)],
    )


def hoop_trolley(colour, lower, upper, metal=BRASS):
    hoop = [
        circle(0, -76, 64, "none", **stroke(metal, 4.5)),
        mirrored(line("M34 -22L42 -10", metal, 4), at(42, 0, spoked_wheel(7, metal))),
    ]
    trays = [box(width, (y - 5, y), 50, colour) for width, y in zip((96, 122), TROLLEY_TRAYS)]
    return Model(floor_shadow(110, 54), decal(hoop, z=-27), trays, _served(lower, upper), decal(hoop, z=27))


def drum_trolley(colour, lower, upper, metal=STEEL):
    return Model(
        floor_shadow(100, 100, 50),
        [
            [rod([(x, 10, z), (x, 104, z)], 4, metal), cutout(spoked_wheel(7, metal), x, z=z)]
            for x, z in ((0, -52), (-52, 10), (52, 10))
        ],
        [cylinder(50, (y - 12, y), colour) for y in TROLLEY_TRAYS],
        _served(lower, upper),
    )


def balloon(colour):
    return [
        solid("M0 22C-28 8 -22 -24 0 -24S28 8 0 22l4 5h-8Z", colour, ball, rim=1), shine("M-11 -6Q-10 -14 -3 -17", 2.5)
    ]


def star_balloon(colour):
    return [solid(star_path(27, 15), colour, ball, rim=1), shine("M-9 -6L-2 -16", 2.5)]


def balloon_bunch(*balloons):
    """Tied at the origin."""
    spots = ((0, -150), (-30, -122), (32, -118), (-16, -80), (20, -74))
    strings = line("".join(f"M0 0Q0 -30 {x} {y + 14}" for x, y in spots), CREAM, 1)
    return [strings, [at(x, y, balloons[i % len(balloons)], turn=x / 2) for i, (x, y) in enumerate(spots)]]


def balloon_garland(width, *colours):
    chance = random.Random(width)

    def puff(x):
        colour, y = chance.choice(colours), 70 * (2 * x / width) ** 4 + chance.uniform(-11, 11)
        return circle(x, y, chance.uniform(9, 18), ball(colour), **edge(colour, 0.8))

    return [puff(x) for start in (0, 6) for x in range(start - width // 2, width // 2, 13)]


def star_garland(width, *colours):
    def dangling(index):
        drop = 18 + index * 17 % 30
        star = at(0, drop, glow(0, 0, 24), solid(star_path(12, 5.5), colours[index % len(colours)], rim=0.8))
        return [line(f"M0 0V{drop}", GOLD, 1), star]

    return [line(f"M{-width / 2} 0h{width}", GOLD, 2), row(36, *map(dangling, range(width // 36)))]


def glow_table(tube, width=160, depth=84, height=58, things=None):
    """A block of frosted glass, lit from within."""
    rim = f"M{10 - width / 2} -10V{10 - height}H{width / 2 - 10}V-10Z"
    block = decal(neon(rim, tube, 4), z=depth / 2, body=box(width, (0, height), depth, lit(tube, 0.55), radius=5))
    return Model(floor_shadow(width, depth), block, things and things.moved(y=height))


def lava_lamp(liquid, wax, metal=STEEL):
    blobs = [oval(x, y, size, size * 1.3, ball(wax)) for x, y, size in ((-3, -32, 6), (3, -48, 4), (-1, -60, 2.6))]
    caps = solid("M-14 0L-7 -12L-14 -24H14L7 -12L14 0ZM-6 -68L-4 -78H4L6 -68Z", metal, rim=1)
    return [glow(0, -44, 60, colour=lit(liquid, 0.3)), solid("M-14 -24L-6 -68H6L14 -24Z", liquid, rim=1), blobs, caps]


def neon_planet(globe, ring):
    orbit = neon("M-30 -10C-76 0 -50 16 0 16S76 0 30 -10", ring)
    return at(0, 0, neon("M-32 0a32 32 0 0 1 64 0a32 32 0 0 1 -64 0", globe), orbit, turn=-20)


def neon_notes(colour, spark):
    head = "a12 10 0 1 1 0 -1"
    notes = f"M-14 30{head}V-26L34 -38V20{head}M-14 -12L34 -24"
    return [neon(notes, colour), at(-40, -30, neon(star_path(13, 5, points=4), spark, 3))]


def neon_comet(head, tail):
    return [
        neon("M-8 -8Q10 -36 44 -42M4 4Q22 -18 52 -22M10 20Q28 2 50 0", tail), at(-24, 18, neon(star_path(28, 13), head))
    ]
