"""Fireplaces, bar shelves, planters and lanterns for an evening out of doors."""

from .. import CREAM, GOLD, WHITE, at, ball, barrel, circle, clipped, dim, edge, line, lit, mirrored, oval, pad, path
from .. import ramp, rect, row, shadow, solid
from ..room import Model, box, cutout, decal, floor_shadow, glow, laid
from ..room.materials import faced
from .finishes import BRASS, IRON, WALNUT
from .lamps import bulb
from .plants import GREENS, STEM, bush, leaf
from .refreshments import JUICES, bottle, cocktail

SOOT = "#3a2444"
EMBER = "#ff9a4d"
MANTEL = 138


def flames(count, pitch=17):
    def tongue(index):
        fire = "M0 0C-20 -4 -12 -24 -4 -30Q2 -38 0 -48C16 -32 22 -6 0 0Z"
        core = at(0, 0, path(fire, "#fff3b8"), scale=0.5)
        return at(0, 0, path(fire, ramp("#ff6a3d", GOLD)), core, scale=(1, (0.75, 1.05, 0.85)[index % 3]))

    return [glow(0, -22, 50 + count * 12, 0.8, EMBER), row(pitch, *map(tongue, range(count)))]


def _log_fire():
    return [at(0, -14, flames(3)), mirrored(at(0, -12, pad(-34, -5, 68, 11, 5, WALNUT), turn=10))]


def _firebox(outline):
    return path(outline, ramp(SOOT, "#8a4040"), **edge(SOOT, 2))


def _hearth(width, *parts):
    firelight = laid(glow(0, 110, 170, 0.5, EMBER), y=-2)
    return Model(firelight, floor_shadow(width, (0, 56)), *parts)


def arched_fireplace(colour, masonry, mantel=WALNUT):
    face = [faced(190, MANTEL - 12, masonry), _firebox("M-56 0V-56a56 48 0 0 1 112 0V0Z"), _log_fire()]
    breast = decal(face, z=48, body=box(190, (0, MANTEL - 12), (0, 48), colour))
    return _hearth(190, breast, box(214, (MANTEL - 12, MANTEL), (0, 58), mantel))


def ribbon_fireplace(stone):
    pebbles = row(14, *[oval(0, -36, 7, 4, ball(CREAM))] * 12)
    face = [_firebox("M-92 -32V-100H92V-32Z"), at(0, -36, flames(9)), pebbles, line("M-104 -14H104", BRASS, 3)]
    return _hearth(220, decal(face, z=48, body=box(220, (0, MANTEL - 12), (0, 48), stone, radius=4)))


def stove_fireplace(enamel):
    log_end = [circle(0, 0, 10, ball("#e6bd8a"), **edge(WALNUT, 2.5))]
    woodpile = [at(88, -10 - 18 * i, row(21, *[log_end] * (2 - i // 2))) for i in range(3)]
    belly = solid("M-56 -16C-78 -70 -40 -112 -16 -118V-136H16V-118C40 -112 78 -70 56 -16Z", enamel, ball)
    door = [
        rect(-42, -92, 84, 68, 26, ramp(SOOT, "#8a4040"), **edge(lit(BRASS, 0.7), 4)),
        at(0, -20, _log_fire(), scale=0.85),
    ]
    return _hearth(210, decal([mirrored(woodpile, line("M38 -18L48 0", IRON, 7)), belly, door], z=44))


def _drinks(width, seed):
    count = int(width / 22)
    hues = [JUICES[(seed + 2 * i) % len(JUICES)] for i in range(count)]
    return row(
        22, *(cocktail(hue) if (seed + i) % 4 == 0 else bottle(hue, 36 + i % 3 * 5) for i, hue in enumerate(hues))
    )


def _stocked_shelf(y, width, colour):
    return at(0, -y, _drinks(width - 16, y), pad(-width / 2, 0, width, 6, 2, colour))


def _backlit(outline, colour):
    return [
        glow(0, -220, 190, 0.6),
        path(outline, ramp("#ffe2a8", "#e8956a")),
        line(outline, dim(colour, 0.4), 13),
        line(outline, colour, 10),
    ]


def _back_bar(colour, *upper):
    doors = line("M-50 -8V-100M50 -8V-100", dim(colour, 0.3), 2)
    return Model(
        floor_shadow(310, (0, 44)), decal(upper, z=4), decal(doors, z=44, body=box(310, (0, 112), (6, 44), colour))
    )


def arched_bar_shelves(colour):
    niche = [
        _backlit("M-46 -112V-274a46 46 0 0 1 92 0V-112Z", colour),
        [_stocked_shelf(y, 88, colour) for y in (171, 236)],
    ]
    return _back_bar(colour, row(102, niche, niche, niche))


def round_bar_shelves(colour, metal=BRASS):
    shelves = [_stocked_shelf(y, width, metal) for y, width in ((160, 176), (215, 216), (270, 190))]
    return _back_bar(colour, _backlit("M0 -112a110 110 0 1 1 0.1 0Z", metal), shelves)


def open_bar_shelves(wood, metal=IRON):
    shelves = [_stocked_shelf(y, 290, wood) for y in (157, 214, 271)]
    return _back_bar(wood, _backlit("M-148 -112V-324H148V-112Z", metal), shelves)


def spike(colour):
    """Lavender, or a plume of grass; points up from the origin."""
    return [line("M0 0V-50", STEM, 1.6), [oval(0, -y, 5.5 - (y - 46) / 9, 5, ball(colour)) for y in range(46, 76, 7)]]


def tuft(colour):
    blades = [at(0, 0, leaf(44, 5, GREENS[i % 3]), turn=turn) for i, turn in enumerate(range(-54, 55, 18))]
    return [[at(0, 0, spike(colour), turn=turn, scale=1 - abs(turn) / 150) for turn in (-28, 28, -13, 13, 0)], blades]


def trough(colour, material, *planting):
    """A long planter, with drawings that grow from it."""
    soil = laid(rect(-72, -20, 144, 40, 3, dim(WALNUT, 0.4)), y=66, body=box(160, (58, 66), 54, lit(colour, 0.2)))
    body = decal(faced(148, 58, material), z=24, body=box(152, (0, 58), 48, colour))
    return Model(floor_shadow(152, 48), body, soil, cutout(row(46, *planting), y=66))


def topiary(container, *tiers):
    """Each tier is `(height, radius)`. It twinkles with tiny lights."""
    spark = [glow(0, 0, 11), circle(0, 0, 2.4, WHITE)]
    balls = [at(0, -y, bush(radius, y, size=14, fruit=spark)) for y, radius in tiers]
    return [shadow(0, 0, 38, 8), container, line(f"M0 -52V{-tiers[-1][0]}", WALNUT, 6), balls]


def blossom_tree(container, bloom):
    boughs = line("M0 -52Q-8 -100 0 -150M-3 -104L-34 -140M-2 -112L34 -146", WALNUT, 6)
    crowns = [at(x, y, bush(30, x, size=16, fruit=bloom)) for x, y in ((-36, -150), (38, -154), (0, -186))]
    return [shadow(0, 0, 38, 8), container, boughs, crowns]


def urn(colour, planting):
    body = solid("M-18 0L-8 -12C-34 -18 -30 -44 -34 -52H34C30 -44 34 -18 8 -12L18 0Z", colour, barrel)
    return [shadow(0, 0, 30, 6), at(0, -50, planting), body, pad(-37, -56, 74, 7, 3, colour)]


def storm_lantern(metal=IRON):
    """Stands on the origin."""
    glass = solid("M-11 -4L-16 -42H16L11 -4Z", "#ffe6a8", rim=0)
    cage = [line("M-11 -4L-16 -42H16L11 -4ZM0 -58v-4", metal, 3), solid("M-20 -42L0 -58L20 -42Z", metal)]
    return [glow(0, -24, 66, 0.9), glass, bulb(0, -22, 7), cage]


def street_lamp(metal):
    post = [
        shadow(0, 0, 26, 6),
        solid("M-17 0Q-4 -16 -4 -50V-196H4V-50Q4 -16 17 0Z", metal, barrel),
        pad(-18, -180, 36, 5, 2, metal),
    ]
    return [post, at(0, -192, storm_lantern(metal), scale=1.25)]


def reed_lamp(metal):
    def reed(x, height):
        return [line(f"M0 -4Q0 {-height * .7} {x} {-height}", metal, 2.6), glow(x, -height, 40), bulb(x, -height, 10)]

    stems = [reed(x, height) for x, height in ((-36, 176), (38, 188), (-18, 222), (16, 242), (6, 150))]
    return [shadow(0, 0, 26, 6), stems, solid("M-20 0Q0 -26 20 0Z", metal)]


def pierced_lantern(metal):
    """Hangs from the origin."""
    body = path("M0 0C6 10 22 14 22 30S8 48 0 58C-8 48 -22 46 -22 30S-6 10 0 0Z", ball("#ffd98a"), **edge(metal, 2))
    tracery = line("".join(f"M{x} 0l40 58m0 -58l-40 58" for x in range(-60, 24, 13)), metal, 1.8)
    return [glow(0, 30, 66, 0.9), body, clipped(body, tracery)]
