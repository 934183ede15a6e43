"""Counters, canopies, coolers and lights for shops."""

from .. import CREAM, GOLD, WHITE, at, ball, barrel, circle, dim, line, lit, mirrored, oval, pad, poly, ramp, rect
from .. import rimmed, row, shine, solid, stroke
from ..room import Model, box, decal, floor_shadow, glow, light_cone, wall_shadow
from ..room.materials import faced
from .bakery import COCOA, CRUST, FLAVOURS, ICING, cake, cupcake
from .finishes import BRASS, GLASS, IRON, IVORY, OAK, STEEL
from .lamps import LIT, bulb, hanging
from .plants import bush
from .refreshments import bottle

COUNTER_HEIGHT = 112
SHELF_LEVELS = (0, 50, 100)


def counter(width, colour, material, top, emblem=None, depth=64):
    """Free-standing, with a material on its front."""
    tall = COUNTER_HEIGHT - 19
    overhang = rect(-width / 2, -tall, width, 16, 0, ramp((0, dim(colour, 0.8), 0.3), (1, colour, 0)))
    face = [faced(width, tall, material), overhang, emblem and at(0, -tall / 2, emblem)]
    return Model(
        floor_shadow(width, depth),
        box(width - 8, (0, 10), depth - 6, BRASS),
        decal(face, y=10, z=depth / 2, body=box(width, (10, 10 + tall), depth, colour)),
        box(width + 14, (10 + tall, COUNTER_HEIGHT), depth + 12, top, radius=3),
    )


def striped_awning(width, colour, count=15):
    """Like the other canopies, it hangs down from its origin."""
    step = width / count

    def stripe(index):
        x, hue = index * step - width / 2, IVORY if index % 2 else colour
        slope = poly(
            [(x * 0.94, 0), ((x + step) * 0.94, 0), (x + step, 40), (x, 40)],
            ramp(dim(hue, 0.1), lit(hue, 0.2)),
        )
        return [slope, solid(f"M{x} 40h{step}v7a{step / 2} 12 0 0 1 {-step} 0Z", hue, rim=0.9)]

    pole = pad(-width * 0.48, -5, width * 0.96, 7, 3, dim(colour, 0.15))
    return [wall_shadow(-width / 2, 30, width, 34), map(stripe, range(count)), pole]


def leafy_pergola(width, wood=OAK):
    half = int(width / 2)
    rafters = [pad(x, 8, 11, 36, 2, lit(wood, 0.15)) for x in range(14 - half, half - 14, 42)]
    flower = circle(0, 0, 3.5, ball(ICING))
    ivy = [at(x, 12 + x % 11, bush(15, x, size=14, fruit=flower)) for x in range(22 - half, half - 10, 34)]
    bulbs = [(glow(x, 56, 18), bulb(x, 55, 4.5)) for x in range(20 - half, half - 10, 42)]
    return [wall_shadow(-half, 26, width, 26), pad(-half, 30, width, 20, 3, wood), rafters, ivy, bulbs]


def shingled_canopy(width, colour, count=17):
    step = width / count

    def course(y, number, tone):
        shingle = solid(f"M{-step / 2} 0h{step}v10a{step / 2} 11 0 0 1 {-step} 0Z", tone, rim=1)
        return at(0, y, row(step, *[shingle] * number))

    courses = [course(32 - 15 * i, count - i, lit(colour, 0.14 * i)) for i in range(3)]
    lace = [circle(x, 54, 5, IVORY) for x in range(8 - int(width / 2), int(width / 2) - 4, 10)]
    fascia = pad(-width / 2, 40, width, 15, 2, IVORY)
    return [
        wall_shadow(-width / 2, 30, width, 30),
        fascia,
        lace,
        courses,
        pad(20 - width / 2, -3, width - 40, 8, 3, BRASS),
    ]


def spotlight(colour, shape="can"):
    """Hangs from the origin. Shapes: "can", "cone" and "ball"."""
    outline = {
        "can": "M-8 0H8V22H-8Z",
        "cone": "M-4 0H4V6L13 22H-13L-4 6Z",
        "ball": "M-9 22A13 13 0 1 1 9 22Z",
    }[shape]
    beam = light_cone([(-7, 22), (7, 22), (30, 102), (-30, 102)], 0.55)
    return [
        line("M0 0V10", dim(colour, 0.2), 3),
        at(0, 8, beam, solid(outline, colour, barrel, rim=1), oval(0, 22, 8, 3, LIT)),
    ]


def light_track(width, colour, shape, count=4):
    spots = [at(0, 14, spotlight(colour, shape), turn=12 * (-1) ** i) for i in range(count)]
    return [
        mirrored(line(f"M{width / 3} 0V12", colour, 2.5)),
        row(width / count, *spots),
        pad(-width / 2, 10, width, 6, 2, colour),
    ]


def jar_pendant(drop, tint):
    jar = pad(-10, 5, 20, 28, 6, lit(tint, 0.4), fill_opacity=0.8)
    return hanging(drop, glow(0, 20, 40), jar, bulb(0, 19, 6), pad(-8, 0, 16, 7, 2, BRASS))


def teacup_pendant(drop, colour):
    cup = [line("M11 10c14 -2 12 12 3 12", colour, 2.6), solid("M-15 26C-15 -4 15 -4 15 26Z", colour, ball, rim=1)]
    return hanging(
        drop,
        glow(0, 30, 40),
        bulb(0, 27, 6),
        cup,
        line("M-14 22H14", CREAM, 2),
        pad(-14, 0, 28, 4, 2, CREAM),
    )


def whisk_pendant(drop, metal):
    wires = line("M0 8C-36 52 36 52 0 8C-16 52 16 52 0 8", metal, 1.6)
    return hanging(drop, glow(0, 28, 40), bulb(0, 28, 7), wires, pad(-3.5, -8, 7, 19, 3, metal), metal=metal)


def _boards(width, wood):
    return [
        at(0, -y, wall_shadow(-width / 2, 0, width, 6), pad(-width / 2, 0, width, 6, 2, wood))
        for y in SHELF_LEVELS
    ]


def pipe_shelves(width, wood, metal=IRON):
    """Like the other shelves, it has a board at each of SHELF_LEVELS."""
    pipe = [line(f"M{width / 2 - 6} 16V-128", metal, 4), [circle(width / 2 - 6, y, 5, ball(metal)) for y in (16, -128)]]
    return [mirrored(pipe), _boards(width, wood)]


def arched_shelves(width, colour, lining):
    half = width / 2
    niche = f"M{-half} 6V-112Q{-half} -152 0 -152T{half} -112V6Z"
    return [solid(niche, lining), rimmed(niche, colour, 6), _boards(width, colour)]


def frilled_shelves(width, colour, frill):
    scallops = row(12, *[solid("M-6 4a6 7 0 0 0 12 0Z", frill, rim=0.6)] * int(width / 12))
    scroll = mirrored(line(f"M{width / 2 - 5} 6v20q-4 -12 -12 -18", BRASS, 2.2))
    return [[at(0, -y, scroll, scallops) for y in SHELF_LEVELS], _boards(width, colour)]


def _chilled(top, height, radius, rim):
    """A lit window on drinks and cakes."""
    stock = (
        row(14, *(bottle(colour, 28) for colour in ("#ff9a3c", "#f2606c", "#8fcf5f", GOLD))),
        cake(COCOA, ICING),
        row(19, *map(cupcake, FLAVOURS[:3])),
        row(14, *(bottle(colour, 28) for colour in (IVORY, CRUST, IVORY, COCOA))),
    )
    levels = range(top + 40, top + height + 1, 38)
    shelves = [at(0, y, goods, line("M-32 1H32", WHITE, 2.4)) for y, goods in zip(levels, stock)]
    pane = rect(-34, top, 68, height, radius, ramp("#fffbe6", dim(GLASS, 0.08)), **stroke(rim, 3))
    return [pane, shelves, shine(f"M-27 {top + 44}V{top + 18}", 2.5)]


def _cooler(colour, radius, *face):
    return Model(floor_shadow(90, (0, 56)), decal(face, z=56, body=box(90, (2, 236), (0, 56), colour, radius)))


def rounded_cooler(colour):
    return _cooler(
        colour,
        20,
        _chilled(-214, 122, 16, CREAM),
        line("M-38 -76H38", dim(colour, 0.3), 2),
        pad(-16, -66, 32, 6, 3, STEEL),
    )


def tall_cooler(colour):
    header = [pad(-40, -231, 80, 24, 3, CREAM), at(0, -219, row(18, *(circle(0, 0, 5, ball(hue)) for hue in FLAVOURS)))]
    vents = line("M-30 -30H30M-30 -22H30M-30 -14H30", dim(colour, 0.4), 2.5)
    return _cooler(colour, 3, header, _chilled(-200, 158, 2, STEEL), pad(-42, -150, 5, 50, 2, STEEL), vents)


def icebox(wood):
    hatch = [pad(-36, -88, 72, 74, 2, dim(wood, 0.08)), pad(-30, -56, 20, 7, 3, BRASS)]
    hinges = [pad(26, y, 16, 6, 2, BRASS) for y in (-206, -120, -78, -30)]
    cornice = box(100, (236, 246), (0, 62), wood)
    return Model(_cooler(wood, 2, _chilled(-222, 122, 2, BRASS), hatch, hinges), cornice)
