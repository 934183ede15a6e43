"""Beds. The origin is under the head end, which stands against a wall; headboards are separate."""

from .. import CREAM, GOLD, WOOD, at, ball, circle, dim, halo, line, lit, pad, rect, rimmed, solid
from ..room import Model, box, cutout, cylinder, decal, floor_shadow, laid, lathe, prism, rod

LINEN = "#fdf6f0"


def bed_pillow(width, colour, height=44):
    half = width / 2
    outline = f"M{-half} {-height}Q0 {-height - 7} {half} {-height}Q{half - 5} {-height / 2} {half + 2} -2"
    outline += f"Q0 5 {-half - 2} -2Q{5 - half} {-height / 2} {-half} {-height}Z"
    crease = line(f"M{7 - half} {6 - height}l9 6M{half - 7} {6 - height}l-9 6", dim(colour, 0.15), 1.3)
    return [solid(outline, colour, ball, rim=1.2), crease]


def _scattered(motif, width, length):
    """Staggered rows of a motif that stay inside a rectangle whose top edge's middle is the origin."""
    columns = round(width / 42)
    return [
        at((column + 0.5 + row % 2 / 2) * width / columns - width / 2, y, motif)
        for row, y in enumerate(range(16, int(length) - 8, 28))
        for column in range(columns - row % 2)
    ]


def bedding(width, length, height, colour, motif):
    """Mattress, turned-down sheet and a patterned quilt, whose top is at `height`."""
    fold = length * 0.4
    quilt = box(width + 8, (height - 36, height), (fold, length), colour, radius=13)
    quilt = laid(_scattered(motif, width - 12, length - fold - 8), y=height, z=fold, body=quilt)
    return Model(
        box(width - 4, (height - 32, height - 6), (8, fold), LINEN, radius=9),
        box(width + 11, (height - 34, height + 3), (fold - 26, fold + 6), lit(colour, 0.72), radius=11),
        quilt,
    )


def _double_bedding(colour, motif, accent, ornament):
    pillows = [
        [at(x, 0, bed_pillow(100, LINEN, 50)) for x in (-56, 56)],
        [at(x, 8, bed_pillow(60, colour, 40), at(0, -21, motif), turn=x / 14) for x in (-50, 50)],
        at(0, -8, ornament),
    ]
    throw = box(244, (58, 83), (222, 265), accent, radius=11)
    stitches = [line(f"M-112 {y}H112", lit(accent, 0.5), 2, stroke_dasharray="6 5") for y in (232, 252)]
    return Model(bedding(230, 262, 80, colour, motif), laid(stitches, y=83, body=throw), cutout(pillows, y=76, z=44))


def upholstered_bed(frame, **linen):
    """A deep, studded base on brass feet. `linen` is `colour`, `motif`, `accent` and a cushion, `ornament`."""
    studs = line("M-110 -20H110", GOLD, 3.5, stroke_dasharray="0.1 9")
    feet = [lathe([(4, 0), (8, 12)], GOLD, x, z) for x in (-106, 106) for z in (20, 254)]
    base = decal(studs, z=268, body=box(244, (12, 44), (6, 268), frame, radius=8))
    return Model(floor_shadow(244, (0, 268)), feet, base, _double_bedding(**linen))


def brass_bed(metal, **linen):
    def post(x):
        return rod([(x, 0, 268), (x, 96, 268)], 7, metal), cutout(circle(0, -5, 8, ball(metal)), x, 96, 269)

    bars = [line(f"M{x} -24V{-96 + x * x / 620}", metal, 3) for x in range(-96, 97, 24)]
    rails = "M-118 -24H118M-118 -74Q0 -118 118 -74"
    footboard = decal([bars, rimmed(rails, metal, 5)], z=266)
    base = box(230, (20, 44), (6, 260), CREAM, radius=4)
    return Model(floor_shadow(240, (0, 268)), base, _double_bedding(**linen), footboard, post(-118), post(118))


def sleigh_bed(wood=WOOD, **linen):
    outline = "M-124 0V-70Q-128 -84 -112 -84Q0 -52 112 -84Q128 -84 124 -70V0H108L102 -12H-102L-108 0Z"
    panels = [pad(x, -54, 66, 32, 4, dim(wood, 0.12)) for x in (-106, -33, 40)]
    footboard = decal(panels, z=274, body=prism(outline, (262, 274), wood))
    base = box(240, (12, 44), (6, 262), wood)
    return Model(floor_shadow(246, (0, 272)), base, _double_bedding(**linen), footboard)


def childs_bed(footboard, frame, colour, motif, toy):
    """A single bed. `footboard` is a model centred on the origin, and `toy` a drawing that sits by the pillow."""
    head = cutout([bed_pillow(88, LINEN, 32), at(14, 10, toy, scale=0.62)], y=56, z=34)
    base = box(118, (10, 28), (6, 206), frame)
    made = bedding(110, 206, 62, colour, motif)
    return Model(floor_shadow(120, (0, 214)), base, made, head, footboard.moved(z=211))


def picket_footboard(colour):
    pickets = [solid(f"M{x} -10V{-62 + abs(x + 7) / 5}l7 -9l7 9V-10Z", colour, rim=1) for x in range(-47, 34, 20)]
    posts = [(cylinder(6, (0, 66), colour, x), cutout(circle(0, -5, 8, ball(GOLD)), x, 66)) for x in (-60, 60)]
    return Model(decal([pad(-58, -46, 116, 7, 1, colour), pad(-58, -22, 116, 7, 1, colour), pickets]), posts)


def cloud_footboard(colour, face):
    outline = "M-58 0V-26C-76 -40 -60 -66 -40 -58C-34 -82 2 -84 10 -66"
    outline += "C26 -80 48 -70 46 -56C70 -58 72 -32 58 -26V0H44V-10H-44V0Z"
    return decal(at(0, -42, face, scale=1.4), z=5, body=prism(outline, 10, colour))


def car_footboard(colour):
    outline = "M-62 -10V-42Q-60 -62 -36 -66H36Q60 -62 62 -42V-10Z"
    lamps = [[circle(x, -44, 11, CREAM), circle(x, -44, 8, ball(GOLD))] for x in (-41, 41)]
    grille = [rect(-22, -48, 44, 20, 8, dim(colour, 0.5)), line("M-16 -42H16M-16 -35H16", CREAM, 2)]
    front = [rect(-7, -66, 14, 16, 0, CREAM), lamps, grille, pad(-64, -21, 128, 10, 5, "#dfe2ee")]
    tyres = [box((x - 11, x + 11), (0, 10), 10, "#5b4a72", radius=4) for x in (-46, 46)]
    return Model(tyres, decal(front, z=5, body=prism(outline, 10, colour)))


def old_mattress():
    """Debris: stained ticking with its springs out."""
    cloth = "#cfc6b8"
    ticking = [line(f"M{x} -52V52", "#9a9ca8", 3) for x in range(-100, 101, 14)]
    stains = [circle(x, z, radius, halo("#7d6448", 0.6)) for x, z, radius in ((-50, 0, 46), (60, 14, 34))]
    spring = line("M0 0" + "c14 -2 14 -10 0 -8s-14 -4 0 -2" * 3, "#7d7888", 2)
    mattress = laid([ticking, stains], y=28, body=box(230, (0, 28), 124, cloth, radius=11))
    return Model(floor_shadow(230, 124), mattress, cutout(spring, -44, 28, 4), cutout(spring, 52, 28, -16)).turned(-12)
