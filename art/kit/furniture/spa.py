"""Hot tubs, massage beds and the other comforts of a spa."""

import random

from .. import CREAM, GOLD, INK, WHITE, around, at, ball, barrel, circle, clipped, dim, edge, halo, line, lit, mirrored
from .. import oval, pad, path, polar, radial, rect, rimmed, row, shadow, shadowed, solid, stroke, through
from ..outlines import arc, rounded
from ..room import Model, box, cutout, cylinder, decal, floor_shadow, glow, laid, lathe, lighting, rod, slab
from ..room.materials import faced
from .bakery import COCOA, CRUST
from .cocktail_bar import spoked_wheel
from .finishes import BRASS, IRON, IVORY, OAK, RATTAN, STEEL, WALNUT
from .lamps import hanging, lampshade
from .plants import GREENS, STEM, leaf
from .seaside import scallop
from .seating import legs
from .toiletries import draped_towel, rolled_towels

TUB_RADIUS, TUB_HEIGHT = 122, 76
BED = (290, 96, 104)
BAMBOO = "#e2c472"
SLATE = "#77708c"


def _bubbling(outline, colour, petal):
    chance = random.Random(colour)

    def scattered(count, make):
        return [at(*polar(chance.uniform(16, 76), i * 360 / count), make(), turn=i * 70) for i in range(count)]

    water = path(outline, radial(lit(colour, 0.6), colour, dim(colour, 0.18)), **stroke(dim(colour, 0.25), 4))
    foam = scattered(40, lambda: circle(0, 0, chance.uniform(3, 9), WHITE, opacity=0.6))
    rings = [circle(0, 0, radius, "none", **stroke(WHITE, 2), opacity=0.5) for radius in (24, 48, 72)]
    return [water, rings, foam, petal and scattered(9, lambda: oval(0, 0, 9, 6, ball(petal)))]


def _hot_tub(body, water):
    steam = lighting(oval(x, y, 46, 30, halo(WHITE, 0.5)) for x, y in ((-44, -20), (10, -36), (52, -16)))
    return Model(floor_shadow(230, 230, 100), laid(water, y=TUB_HEIGHT, body=body), cutout(steam, y=TUB_HEIGHT))


def _round(radius):
    return through(arc(0, 0, radius, radius))


def _front_of(radius, y, step=10):
    """Points along the near half of a round tub."""
    return [(x, y, -z) for x, z in (polar(radius, angle) for angle in range(-70, 111, step))]


def cedar_tub(wood, water, metal=BRASS):
    staves = [rod([(x, 2, z), (x, TUB_HEIGHT - 9, z)], 0.2, wood) for x, _, z in _front_of(TUB_RADIUS - 6, 0)]
    hoops = [rod(_front_of(TUB_RADIUS - 5, y), 4, metal) for y in (16, 50)]
    barrel_body = Model(cylinder(TUB_RADIUS - 6, (0, TUB_HEIGHT - 9), wood), staves, hoops)
    rim = cylinder(TUB_RADIUS, (TUB_HEIGHT - 9, TUB_HEIGHT), lit(wood, 0.2))
    return _hot_tub(Model(barrel_body, rim), _bubbling(_round(102), water, "#ff9fb8"))


def mosaic_tub(colour, mosaic, water):
    side, tall = 2 * TUB_RADIUS - 52, TUB_HEIGHT - 10
    face = decal(faced(side - 4, tall, mosaic), z=side / 2)
    rim = box(side + 14, (tall, TUB_HEIGHT), side + 14, IVORY, radius=5)
    body = Model(box(side, (0, tall), side, colour), face, face.turned(90), rim)
    return _hot_tub(body, _bubbling(through(rounded(-86, -86, 86, 86, 30)), water, None))


def pebble_tub(stone, water):
    bowl = lathe([(88, 0), (108, 18), (TUB_RADIUS - 4, 44), (TUB_RADIUS, 66), (TUB_RADIUS - 4, TUB_HEIGHT)], stone)
    shells = [cutout(scallop(lit(stone, 0.6), 13), *spot) for spot in _front_of(TUB_RADIUS - 4, 38, 20)[1:-1]]
    return _hot_tub(Model(bowl, shells), _bubbling(_round(104), water, GOLD))


def hot_stones():
    return [oval(0, y, radius, 5, ball(SLATE), **edge(SLATE, 0.7)) for y, radius in ((-4, 14), (-12, 11), (-19, 7))]


def frangipani(colour=IVORY, size=1):
    petal = solid("M0 0Q-9 -8 -2 -14Q8 -14 0 0Z", colour, rim=0.5)
    return at(0, 0, around(5, petal), circle(0, 0, 6, halo(GOLD)), scale=size)


def diffuser(colour):
    reeds = line("M0 -14L-9 -44M0 -14V-47M0 -14L9 -43", WALNUT, 1.3)
    return [reeds, solid("M-3 -20V-15C-16 -12 -13 0 -7 0H7C13 0 16 -12 3 -15V-20Z", colour, ball, rim=0.9)]


def cinnamon_buns():
    swirl = line("M0 -11q5 0 3 2q-9 2 -10 -2q4 -5 14 -2", COCOA, 1.2)
    bun = [oval(0, -8, 11, 8, ball(CRUST), **edge(CRUST, 0.8)), swirl, line("M-7 -6q7 3 14 0", CREAM, 1.6)]
    return [oval(0, -1, 36, 5, IVORY, **edge(IVORY, 0.8)), row(21, bun, bun, bun), at(0, -12, row(21, bun, bun))]


def _massage_bed(base, colour, runner):
    width, depth, top = BED
    border = line("M-40 34H40M-40 42H40", IVORY, 2.5)
    drop = decal([pad(-42, 0, 84, 52, 3, runner), border], 44, top, depth / 2 + 1)
    mattress = laid(
        rect(2, -depth / 2, 84, depth, 2, lit(runner, 0.2)),
        y=top,
        body=box(width, (top - 24, top), depth, colour, radius=9),
    )
    return Model(
        floor_shadow(width, depth),
        base,
        mattress,
        drop,
        box((-134, -96), (top, top + 18), 70, lit(runner, 0.5), radius=9),
        cutout(hot_stones(), -40, top, 6),
        cutout(at(0, -7, frangipani()), 44, top, 10),
    )


def shelved_bed(wood, colour, runner):
    width, depth, top = BED
    towels = [cutout(rolled_towels(runner, IVORY), x, 24, 20) for x in (-84, -14)]
    base = [legs(width - 30, depth - 16, top - 34, wood, thickness=11), box(width - 44, (16, 24), depth - 30, wood)]
    return _massage_bed([base, towels, box(width - 10, (top - 34, top - 24), depth - 4, wood)], colour, runner)


def skirted_bed(colour, runner):
    width, depth, top = BED
    pleats = line("".join(f"M{x} -76V-8" for x in range(-132, 140, 12)), dim(colour, 0.14), 2)
    frill = row(20, *[circle(0, -70, 10, IVORY, **edge(IVORY, 0.7))] * 14)
    skirt = decal([pleats, frill], z=depth / 2 - 3, body=box(width - 6, (4, top - 24), depth - 6, colour, radius=4))
    return _massage_bed(skirt, IVORY, runner)


def bamboo_bed(colour, runner):
    width, depth, top = BED
    trestles = [
        rod([(x - lean, 0, z), (x + lean, top - 24, z)], 8, BAMBOO)
        for z in (-40, 40)
        for x in (-96, 96)
        for lean in (-30, 30)
    ]
    return _massage_bed([trestles, rod([(-96, 40, 41), (96, 40, 41)], 6, BAMBOO)], colour, runner)


def _cart(frame, shelves, lower):
    return Model(floor_shadow(104, 60), frame, shelves, cutout(lower, y=40, z=8), cutout(cinnamon_buns(), y=104, z=4))


def _castors(metal):
    return [decal(circle(0, -8, 7, IVORY, **stroke(metal, 3.5)), x, z=z) for x in (-44, 44) for z in (-26, 28)]


def tiered_cart(colour, lower):
    frame = [_castors(IRON), Model(legs(98, 54, 98, colour, thickness=4)).moved(y=14)]
    return _cart(frame, [box(92, (y - 14, y), 50, colour, radius=6) for y in (40, 104)], lower)


def tea_cart(metal, lower):
    wheels = [decal(spoked_wheel(20, metal), -48, z=z) for z in (-33, 33)]
    handle = rod(
        [(50, 104, 26), (62, 128, 26), (76, 128, 26), (76, 128, -26), (62, 128, -26), (50, 104, -26)], 3.5, metal
    )
    shelves = [slab(through(arc(0, 0, 50, 30)), (y - 5, y), IVORY) for y in (40, 104)]
    return _cart([legs(96, 52, 104, metal, thickness=3.5), handle, wheels], shelves, lower)


def wicker_cart(wood, lower):
    weave = line("M-48 -7H48M-48 -15H48", dim(RATTAN, 0.25), 3, stroke_dasharray="4 6")
    baskets = [decal(weave, y=y - 22, z=26, body=box(100, (y - 22, y), 52, RATTAN, radius=4)) for y in (40, 104)]
    handles = decal(mirrored(line("M52 0V-104q0 -14 14 -14", wood, 5)), y=12, z=27)
    return _cart([_castors(wood), handles], baskets, lower)


def ceiling_fan(blade, metal, light=None, count=5, drop=44):
    """`blade` is a drawing that points up from the hub; it is laid level."""
    motor = lathe([(8, -drop - 16), (20, -drop - 10), (20, -drop)], metal)
    return Model(
        cutout(hanging(drop, metal=metal)),
        laid(at(0, 0, around(count, blade), turn=14, scale=(1, 1.5)), y=-drop),
        motor,
        light and cutout([glow(0, 10, 60), light], y=-drop - 18),
    )


def paddle_blade(colour):
    return [line("M0 0V-30", BRASS, 7), solid("M-12 -26L-20 -112Q0 -134 20 -112L12 -26Z", colour)]


def palm_blade(colour):
    return at(0, -12, leaf(116, 44, colour))


def _towels(*colours):
    return row(66, *(at(0, 0, draped_towel(colour, lit(colour, 0.7)), scale=(1.8, 1.6)) for colour in colours))


def towel_ladder(*colours):
    poles = "M-72 0V-230M72 0V-230M-82 -200H82M-82 -125H82M-82 -50H82"
    frame = rimmed(poles, BAMBOO, 8.5)
    return shadowed(frame, at(0, -200, _towels(*colours)), at(0, -125, _towels(*reversed(colours))))


def towel_radiator(*colours, metal=STEEL):
    coil = "M-70 -40H50a20 20 0 0 0 0 -40H-60a20 20 0 0 1 0 -40H60a20 20 0 0 0 0 -40H-60a20 20 0 0 1 0 -40H70"
    return shadowed(
        line(coil, dim(metal, 0.4), 10),
        line(coil, lit(metal, 0.2), 7),
        at(0, -160, _towels(*colours), scale=(0.9, 1.2)),
    )


def towel_oar(*colours, wood=OAK):
    oar = [pad(-96, -5, 150, 10, 5, wood), solid("M44 -6L104 -18Q116 0 104 18L44 6Z", colours[0])]
    return shadowed([at(0, y, oar, at(-24, 0, _towels(*pair))) for y, pair in ((-196, colours), (-112, colours[::-1]))])


def robe_arm(metal, *robes):
    """Reaches out from a side wall, so that the robes face the room."""
    reach = 26 + 50 * len(robes)
    hung = [cutout(robe, z=52 + 50 * i) for i, robe in enumerate(robes)]
    return Model(decal(circle(0, 0, 12, ball(metal))), rod([(0, 0, 0), (0, 0, reach)], 5, metal), hung)


def _notes():
    note = [line("M4 0V-15l7 3", INK, 1.8), oval(0, 0, 4.6, 3.4, INK)]
    return [at(x, y, note, turn=turn, opacity=0.55) for x, y, turn in ((-44, -12, -14), (-58, -34, 8))]


def _cone(radius, colour):
    return [
        circle(0, 0, radius, ball(dim(colour, 0.35)), **stroke(BRASS, 2.5)),
        circle(0, 0, radius * 0.4, ball(CREAM)),
    ]


def box_speaker(wood):
    return [shadowed(pad(-24, -38, 48, 76, 7, wood), at(0, 13, _cone(17, wood)), at(0, -20, _cone(9, wood))), _notes()]


def shell_speaker(colour):
    return [shadowed(scallop(colour, 34), at(0, -2, _cone(14, colour))), _notes()]


def porthole_speaker(colour):
    disc = circle(0, 0, 24, ball(colour), **edge(BRASS, 1))
    mesh = line("".join(f"M-24 {y}H24" for y in range(-21, 24, 6)), dim(colour, 0.4), 2.4, stroke_dasharray="0.1 6")
    rim = [circle(0, 0, 33, ball(BRASS), **edge(BRASS, 1.2)), around(8, circle(0, -28.5, 2, CREAM))]
    return [shadowed(rim, disc, clipped(disc, mesh)), _notes()]


def macrame(colour, bead):
    lattice = line(
        "".join(f"M{x} -46l22 30l22 -30" for x in range(-66, 40, 22)) + "M-44 -16L0 36L44 -16M-22 -16L0 10L22 -16",
        colour,
        5,
    )
    tassels = [
        [line(f"M{x} -46V{78 - abs(x) * .8}", colour, 4), circle(x, 52 - abs(x) * 0.8, 4.6, ball(bead))]
        for x in range(-66, 67, 11)
    ]
    return shadowed(
        line("M-70 -48L0 -80L70 -48", RATTAN, 2), tassels, at(0, 0, lattice), pad(-86, -53, 172, 9, 4, WALNUT)
    )


def woven_plates(*colours):
    def plate(radius, colour):
        petals = around(
            10,
            path(
                f"M0 {-radius * .25}l{radius * .16} {-radius * .34}L0 {-radius * .9}l{-radius * .16} {radius * .31}Z",
                colour,
            ),
        )
        return [circle(0, 0, radius, ball(RATTAN), **edge(RATTAN, 1.4)), petals, circle(0, 0, radius * 0.16, colour)]

    spots = ((-62, 14, 34), (66, 20, 28), (4, -12, 46))
    return shadowed([at(x, y, plate(radius, colour)) for (x, y, radius), colour in zip(spots, colours)])


def shell_chime(*charms):
    def strand(index):
        drop = 112 - 13 * abs(index)
        threaded = [at(0, y, charms[(index + y) % len(charms)]) for y in range(drop, 20, -31)]
        return at(index * 32, -52, line(f"M0 0V{drop}", RATTAN, 1.6), threaded)

    driftwood = line("M-90 -48Q-40 -62 0 -52T90 -56", "#b99f88", 11)
    return shadowed(line("M-60 -54L0 -82L60 -52", RATTAN, 2), map(strand, range(-2, 3)), driftwood)


def column_lamp(shade):
    """Paper in a bamboo frame."""
    paper = pad(-24, -210, 48, 176, 8, lit(shade, 0.5))
    frame = line("M-24 0V-218M24 0V-218" + "".join(f"M-24 {-y}H24" for y in range(34, 212, 44)), dim(BAMBOO, 0.2), 4)
    return [glow(0, -130, 110), shadow(0, 0, 34, 6), paper, oval(0, -124, 22, 80, halo(WHITE)), frame]


def arched_lamp(shade, wood=OAK):
    stem = "M-14 -4C-40 -160 -20 -262 34 -236"
    fringe = line("M6 -178H62", RATTAN, 14, stroke_dasharray="2 3", stroke_linecap="butt")
    foot = [shadow(-10, 0, 32, 6), oval(-14, -6, 24, 9, ball(SLATE))]
    return [
        glow(34, -196, 90),
        foot,
        line(stem, dim(wood, 0.4), 8),
        line(stem, wood, 6),
        fringe,
        at(34, -186, lampshade(10, 30, 48, shade, 7)),
    ]


def orchid(colour):
    """In a low bowl."""
    spray = [
        line("M0 -20C-6 -90 10 -122 46 -104", STEM, 2.4),
        [at(x, y, frangipani(colour, 1.05)) for x, y in ((0, -76), (8, -100), (28, -110), (48, -100))],
    ]
    leaves = [at(0, -22, leaf(48, 14, GREENS[1]), turn=turn) for turn in (-66, 62, -30)]
    return [
        shadow(0, 0, 36, 6),
        spray,
        at(-4, -4, spray, scale=(-0.8, 0.8)),
        leaves,
        solid("M-32 -28H32Q30 2 0 2T-32 -28Z", IVORY, barrel),
    ]


def flower_basin(colour, *blooms):
    afloat = [at(*polar(30, 360 * i / 7), blooms[i % len(blooms)]) for i in range(7)]
    water = [circle(0, 0, 46, radial("#c4f5ee", "#5fcfd0")), afloat, at(0, 0, blooms[0])]
    return Model(
        floor_shadow(80, 80, 40), laid(water, y=44, body=lathe([(26, 0), (22, 8), (44, 26), (52, 44)], colour))
    )
