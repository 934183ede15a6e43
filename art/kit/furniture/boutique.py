"""The furniture of a dress shop. All wardrobes share their bays, so that any stock fits any of them."""

from .. import at, ball, circle, dim, line, lit, mirrored, pad, path, ramp, rect, solid, star_path
from ..room import Model, box, cutout, cylinder, decal, floor_shadow, glow, laid, lathe, prism
from ..room.materials import faced
from .finishes import BRASS, IVORY
from .seating import legs, pillow
from .storage import fronts

WARDROBE_WIDTH, WARDROBE_DEPTH = 490, 30
BASE, TOP = 58, 296
RAIL, RAIL_X = 244, 186
SHELF_X = 94
SHELVES = (BASE, 116, 174, 232)
DESK_HEIGHT = 104
DRESSING_HEIGHT = 104
CRESTS = {
    "pediment": "M-250 0V-14H-84Q-60 -16 -46 -32Q0 -62 46 -32Q60 -16 84 -14H250V0Z",
    "stepped": "M-248 0V-12H-130V-23H-66V-35H-34V-46H34V-35H66V-23H130V-12H248V0Z",
    "arcade": "M-248 0V-12Q-186 -52 -126 -12H-64Q0 -78 64 -12H126Q186 -52 248 -12V0Z",
}


def _bay(x, half, lining, arch):
    outline = f"M{x - half} {-BASE}V{arch - TOP}q0 {-arch} {arch} {-arch}"
    outline += f"H{x + half - arch}q{arch} 0 {arch} {arch}V{-BASE}Z"
    return [path(outline, ramp(dim(lining, 0.2), lit(lining, 0.2), lining)), line(outline, BRASS, 2)]


def wardrobe(colour, lining, crest, drawer_style, arch):
    """Two rails and two stacks of shelves flank a lit niche. `arch` rounds the heads of the bays."""
    boards = [pad(SHELF_X - 29, -y, 58, 4, 1, IVORY, stroke_width=0.7) for y in SHELVES[1:]]
    side = [_bay(RAIL_X, 52, lining, arch), _bay(SHELF_X, 29, lining, arch / 2), boards]
    rail = line(f"M{RAIL_X - 51} {-RAIL - 12}h102", BRASS, 3.5)
    face = [
        mirrored(side, rail),
        _bay(0, 58, lit(lining, 0.4), arch),
        glow(0, -200, 70),
        fronts(WARDROBE_WIDTH - 12, (8, BASE - 8), 5, colour, drawer_style, drawers=True),
    ]
    height = TOP + 10
    crown = prism(CRESTS[crest], (0, WARDROBE_DEPTH + 4), colour)
    emblem = solid(star_path(13, 7, points=8), BRASS, ball, rim=0.8)
    return Model(
        floor_shadow(WARDROBE_WIDTH, (0, WARDROBE_DEPTH)),
        decal(face, z=WARDROBE_DEPTH, body=box(WARDROBE_WIDTH, (0, height), (0, WARDROBE_DEPTH), colour)),
        decal(emblem, y=22, z=WARDROBE_DEPTH + 4, body=crown).moved(y=height),
    )


def _desk(top, *parts):
    return Model(floor_shadow(170, 60, 24), parts, box(184, (DESK_HEIGHT - 8, DESK_HEIGHT), 68, top, radius=3))


def faced_desk(colour, material, top=IVORY):
    body = box(170, (8, DESK_HEIGHT - 8), 58, colour)
    return _desk(top, box(162, (0, 8), 52, BRASS), decal(faced(168, DESK_HEIGHT - 17, material), y=8, z=29, body=body))


def column_desk(colour, top=IVORY):
    profile = [(30, 8), (30, DESK_HEIGHT - 8)]
    return _desk(
        top,
        [(cylinder(31, (0, 8), BRASS, x), lathe(profile, colour, x)) for x in (-54, 54)],
        box(46, (40, 96), 30, BRASS),
    )


def bureau_desk(colour, top):
    face = fronts(160, (50, 92), 3, colour, drawers=True)
    garland = line("M-78 -47" + "q26 20 52 0" * 3, BRASS, 3, stroke_dasharray="0.1 4.5")
    body = decal([face, garland], z=29, body=box(170, (46, DESK_HEIGHT - 8), 58, colour, radius=4))
    return _desk(top, legs(150, 44, 46, BRASS, splay=5, thickness=6), body)


def _dressing_table(top, things, *parts):
    surface = box(164, (DRESSING_HEIGHT - 7, DRESSING_HEIGHT), (0, 60), top, radius=3)
    return Model(floor_shadow(156, (0, 56)), parts, surface, cutout(things, y=DRESSING_HEIGHT, z=34))


def slender_dressing_table(colour, things):
    apron = decal(
        fronts(148, (70, 96), 3, colour, "flat", drawers=True),
        z=56,
        body=box(154, (68, 97), (0, 56), colour),
    )
    return _dressing_table(IVORY, things, Model(legs(138, 42, 68, BRASS, splay=3, thickness=5)).moved(z=28), apron)


def kneehole_dressing_table(colour, things):
    face = [fronts(42, (y, y + 29), 1, colour, drawers=True) for y in (6, 36, 66)]
    pedestal = decal(face, z=56, body=box(46, (0, 97), (0, 56), colour))
    return _dressing_table(lit(colour, 0.5), things, pedestal.moved(x=-55), pedestal.moved(x=55))


def skirted_dressing_table(colour, things):
    pleats = [rect(x, -96, 6, 93, 3, dim(colour, 0.1)) for x in range(-72, 72, 14)]
    swags = [solid(f"M{x} -97h52q-26 40 -52 0Z", IVORY, rim=0.8) for x in (-78, -26, 26)]
    rosettes = [circle(x, -92, 4.5, ball(BRASS)) for x in (-26, 26)]
    skirt = decal([pleats, swags, rosettes], z=57, body=box(158, (0, 97), (0, 57), colour, radius=4))
    return _dressing_table(IVORY, things, skirt)


def _dimples(colour, radius):
    return [at(0, 0, circle(radius, 0, 2.6, dim(colour, 0.3)), turn=turn) for turn in range(0, 360, 30)]


def round_settee(colour, cushion, fringe=BRASS):
    """A ring of seat round a padded cone."""
    seat = lathe([(76, 16), (80, 24), (80, 42), (74, 50)], colour)
    cone = lathe([(34, 50), (36, 64), (35, 82), (29, 92), (18, 96)], lit(colour, 0.08))
    return Model(
        floor_shadow(150, 150, 75),
        cylinder(74, (0, 16), fringe),
        laid(_dimples(colour, 56), y=50, body=seat),
        cone,
        laid(_dimples(colour, 12), y=97),
        [cutout(at(0, 0, pillow(cushion, -x / 3), scale=0.75), x, 50, 40) for x in (-26, 26)],
    )


def clover_ottoman(colour, things):
    def lobe(x, z):
        cushion = lathe([(40, 8), (43, 16), (43, 42), (37, 50)], colour, x, z)
        buttoned = laid(_dimples(colour, 22), x, 50, z, body=cushion)
        return [cylinder(36, (0, 8), BRASS, x, z), buttoned]

    lobes = [lobe(x, z) for x, z in ((0, -34), (-48, 0), (48, 0), (0, 34))]
    return Model(floor_shadow(170, 140, 70), lobes, cutout(things, y=50, z=10))


def chaise_longue(colour, cushion):
    back = prism("M-92 -46V-96Q-70 -122 -36 -100Q0 -72 44 -66Q60 -62 60 -46Z", (-34, -22), colour)
    return Model(
        floor_shadow(190, 68),
        legs(164, 50, 20, BRASS, splay=4, thickness=6),
        back,
        box(190, (20, 48), (-22, 36), colour, radius=12),
        box((-100, -72), (48, 84), (-22, 36), colour, radius=13),
        cutout(pillow(cushion, 12), -46, 48, 6),
    )
