"""Shells, sea creatures, and the pictures, clocks, garlands and towel shelves that go with water."""

from .. import CREAM, GOLD, INK, WHITE, around, at, ball, circle, clipped, dim, edge, line, lit, oval, pad, path, poly
from .. import ramp, rect, rimmed, row, shadowed, soft, solid, star_path, stroke
from ..room import Model, box, cutout, decal, floor_shadow, glow
from .clocks import dial
from .finishes import BRASS, IRON, IVORY, OAK, RATTAN
from .lamps import bulb, hanging
from .plants import GREENS, leaf
from .seating import legs
from .toiletries import draped_towel, folded_towels, rolled_towels
from .toys import toy_fish, whale
from .wall_art import painting

CORAL, SUN, LAGOON, MARINE = "#f77f6e", "#ffcb4d", "#3cc4c4", "#3f78c0"
TOWELS = (CORAL, IVORY, LAGOON, SUN, MARINE)


def starfish(colour=CORAL, size=12):
    star = path(star_path(size, size * 0.4), ball(colour), **stroke(colour, size / 4))
    return [star, around(5, circle(0, -size * 0.5, size / 12, CREAM))]


def scallop(colour, size=14):
    fan = solid("M-4 12L-14 -1Q-16 -8 -9 -9Q-7 -15 0 -13Q7 -15 9 -9Q16 -8 14 -1L4 12Z", colour, ball, rim=0.8)
    return at(0, 0, fan, line("M0 10V-11M-2 10L-8 -8M2 10L8 -8", dim(colour, 0.2), 0.9), scale=size / 14)


def wavelet(colour):
    return line("M-16 0q4 -7 8 0t8 0t8 0t8 0", colour, 2.2)


def seagull():
    """Stands on the origin, facing left."""
    return [
        line("M-3 -12V0h-5M4 -12V0h-5", "#f29a3d", 1.8),
        solid("M-16 -43L-29 -39L-16 -37Z", GOLD, rim=0.7),
        solid("M-18 -40C-18 -53 -1 -52 -2 -38Q10 -30 30 -27Q16 -8 -4 -11C-20 -14 -16 -30 -18 -40Z", WHITE, rim=1),
        solid("M-5 -29Q12 -34 33 -24Q6 -10 -5 -29Z", "#aab0c8", rim=0.8),
        circle(-12, -43, 1.5, INK),
    ]


def palm_tree(height, lean=30, greens=GREENS, trunk="#b98a5c"):
    def frond(index, turn):
        blade = "M0 0Q36 -40 88 4L72 -2L70 6L56 -6L52 4L40 -8L34 2L24 -7Z"
        side = -1 if index % 2 else 1
        return at(0, 0, at(0, 0, solid(blade, greens[index % len(greens)], rim=0.8), turn=turn), scale=(side, 1))

    stem = f"M0 0Q{lean * .1} {-height * .6} {lean} {-height}"
    crown = [frond(index, turn) for index, turn in enumerate((34, 30, 2, -4, -34, -40, -68))]
    nuts = [circle(x, 7, 6, ball(dim(trunk, 0.3))) for x in (-5, 6)]
    rings = line(stem, dim(trunk, 0.2), 12, stroke_dasharray="2 11", stroke_linecap="butt")
    return [line(stem, trunk, 12), rings, at(lean, -height, nuts, crown)]


def surfboard(colour, stripe=IVORY):
    """Centred on the origin, nose up."""
    board = solid("M0 -90C28 -50 24 50 11 86H-11C-24 50 -28 -50 0 -90Z", colour)
    return [board, clipped(board, line("M-30 -20L30 -40M-30 -6L30 -26", stripe, 7), line("M0 -90V86", stripe, 2))]


def _sea(y, *colours):
    return path(f"M-50 {y}" + "q6.25 -5 12.5 0t12.5 0" * 4 + "V50H-50Z", ramp(*colours))


ISLAND = painting(
    ("#8fd8f5", "#fff1d0"),
    circle(-22, -24, 9, soft(SUN)),
    _sea(14, "#6fd8d8", MARINE),
    path("M-26 22Q2 2 30 22Q2 28 -26 22Z", soft("#f8dca0")),
    at(0, 16, palm_tree(130), scale=0.27),
)
WHALE = painting(("#ffe0d0", "#fff6e6"), at(2, 6, whale(MARINE), scale=0.5), _sea(18, LAGOON, MARINE))
SUNSET = painting(
    ("#b58ad8", "#ff9f8f", "#ffe0a0"),
    circle(0, 8, 18, soft(SUN)),
    _sea(10, "#f79f9f", "#7f6fc0"),
    line("M-14 17H14M-9 23H9M-4 29H4", SUN, 2),
)
REEF = painting(
    ("#8fe0e0", MARINE),
    [at(x, 34, leaf(34, 6, GREENS[2]), turn=x / 3) for x in (-42, -34, 32, 42)],
    [at(x, y, toy_fish(hue), scale=0.55) for x, y, hue in ((-16, -8, SUN), (14, 8, CORAL), (24, -14, IVORY))],
)


def _swimmer(x, y, costume):
    """Seen from above, racing to the right."""
    limbs = line("M2 -2L17 -4M0 2L-5 6M-8 -1L-19 -3M-8 1L-18 3", "#f2bf98", 2.6)
    splash = [circle(dx, dy, 2.4, WHITE, opacity=0.8) for dx, dy in ((-22, -3), (-25, 1), (-21, 4))]
    return at(x, y, splash, limbs, oval(-3, 0, 7, 3.6, costume), circle(7, 0, 3.4, ball(costume)))


RACE = painting(
    ("#6fdcee", "#2f9fd8"),
    [line("M-50 -9H50M-50 9H50", hue, 2, stroke_dasharray=dashes) for hue, dashes in ((WHITE, "1 0"), (CORAL, "3 7"))],
    [_swimmer(*racer) for racer in ((-12, -18, SUN), (20, 0, CORAL), (0, 18, IVORY))],
)


def lifebuoy_clock(colour):
    bands = around(4, path("M-13 -46Q0 -50 13 -46L8 -28H-8Z", soft(colour)))
    rope = circle(0, 0, 52, "none", **stroke(RATTAN, 3))
    return shadowed(rope, circle(0, 0, 48, ball(IVORY), **edge(IVORY, 1.2)), at(0, 0, bands, turn=45), dial(30, colour))


def pace_clock(colour):
    """Its four-coloured hand times laps."""
    hands = [
        at(0, 0, poly([(-3, 0), (0, -34), (3, 0)], hue), turn=20 + 90 * i)
        for i, hue in enumerate(TOWELS[2:] + TOWELS[:1])
    ]
    face = [circle(0, 0, 40, soft(IVORY), **edge(colour, 1)), around(12, line("M0 -37V-31", INK, 2.2))]
    return shadowed(pad(-47, -47, 94, 94, 12, colour), face, hands, circle(0, 0, 4, ball(INK)))


def helm_clock(wood=OAK):
    spoke = [pad(-3, -46, 6, 24, 2, wood), oval(0, -50, 5, 8, ball(wood), **edge(wood, 1))]
    rims = [circle(0, 0, 37, "none", **stroke(hue, width)) for hue, width in ((dim(wood, 0.4), 10), (wood, 8))]
    return shadowed(around(8, spoke), rims, dial(26, BRASS))


def garland(width, sag, charms, count, cord=IRON):
    """A swag of cord, centred on the origin, with `count` of the charms, which take turns."""
    shares = ((i + 0.5) / count for i in range(count))
    spots = ((width * (share - 0.5), 4 * sag * share * (1 - share)) for share in shares)
    hung = [at(*spot, charms[i % len(charms)]) for i, spot in enumerate(spots)]
    return [line(f"M{-width / 2} 0Q0 {2 * sag} {width / 2} 0", cord, 2), hung]


def pennant(colour):
    return solid("M-14 0H14L0 32Z", colour, rim=1)


def dangling(charm, drop):
    return [line(f"M0 0V{drop}", IVORY, 1.2), at(0, drop, charm)]


def jellyfish_pendant(colour, drop=40):
    tentacles = line("".join(f"M{x} 24q-6 9 0 18t0 18" for x in range(-18, 19, 9)), lit(colour, 0.3), 2.4)
    bell = solid("M-28 24C-30 -10 30 -10 28 24" + "a7 5 0 0 1 -14 0" * 4 + "Z", lit(colour, 0.3), ball, rim=1)
    return hanging(drop, glow(0, 20, 66), tentacles, bell)


def float_pendant(colour, drop=40):
    """A fisherman's glass float in its net."""
    globe = circle(0, 24, 25, ball(lit(colour, 0.3)), **edge(colour, 1))
    net = line("".join(f"M{x} -2l40 52m0 -52l-40 52" for x in range(-56, 20, 18)), RATTAN, 1.8)
    return hanging(drop, glow(0, 24, 66), globe, bulb(0, 24, 10), clipped(globe, net), metal=RATTAN)


def shell_pendant(colour, drop=40):
    def tier(y, count):
        return at(0, y, row(12, *[oval(0, 0, 7, 9, ball(lit(colour, 0.5)), **edge(colour, 0.7))] * count))

    tiers = [tier(y, count) for y, count in ((48, 1), (36, 3), (24, 4), (12, 5))]
    return hanging(drop, glow(0, 26, 66), tiers, pad(-32, 0, 64, 5, 2, BRASS))


def _towel_stock(index):
    colours = (TOWELS * 2)[index % len(TOWELS) :]
    return rolled_towels(*colours[:3]) if index % 2 else folded_towels(*colours[:4])


def _stocked(levels, xs):
    return [at(x, -y, _towel_stock(3 * i + j)) for i, y in enumerate(levels) for j, x in enumerate(xs)]


def towel_cubbies(colour, ornament):
    levels, xs = (10, 66, 122), (-35, 35)
    holes = [rect(x - 31, -y - 49, 62, 49, 4, ramp(dim(colour, 0.5), dim(colour, 0.25))) for y in levels for x in xs]
    body = decal([holes, _stocked(levels, xs)], z=50, body=box(146, (0, 180), (0, 50), colour, radius=3))
    return Model(floor_shadow(146, (0, 50)), body, cutout(ornament, y=180, z=25))


def towel_stand(wood, ornament):
    levels = (20, 74, 128)
    boards = [box(140, (y - 6, y), 46, wood) for y in (*levels, 182)]
    stock = [cutout(row(62, _towel_stock(3 * i), _towel_stock(3 * i + 1)), y=y, z=12) for i, y in enumerate(levels)]
    frame = Model(floor_shadow(146, 50), legs(146, 46, 188, dim(wood, 0.1), thickness=6), boards, stock)
    return Model(frame, cutout(ornament, y=182)).moved(z=28)


def towel_boat(colour):
    """A rowing boat, stood on its stern and fitted with shelves."""
    hull = "M-66 0C-80 -90 -60 -170 0 -216C60 -170 80 -90 66 0Z"
    levels = (10, 66, 122)
    shelves = [pad(-76, -y, 152, 7, 1, IVORY) for y in levels]
    inside = clipped(path(hull, WHITE), shelves, _stocked(levels[:2], (-30, 30)), at(0, -122, _towel_stock(3)))
    face = [solid(hull, dim(colour, 0.12)), inside, rimmed(hull, lit(colour, 0.3), 8)]
    trimmings = [at(0, -182, starfish(SUN, 9)), at(60, -64, draped_towel(IVORY, CORAL))]
    return Model(floor_shadow(140, (0, 44)), decal([face, trimmings], z=40))
