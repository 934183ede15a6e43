"""Baths, basins, taps and toilets. All styles of each share their sizes, so that any tap fits any basin or bath."""

from .. import WHITE, at, ball, barrel, circle, dim, edge, line, lit, mirrored, oval, pad, path, radial, ramp, rimmed
from .. import shadow, shine, solid
from ..room import Model, box, cylinder, decal, floor_shadow, laid, lathe
from .finishes import BRASS, IVORY, STEEL
from .toys import rubber_duck

WATER = "#9fe0ee"
BATH_RIM = 92
BASIN_RIM = 24


def pipe(outline, metal, width=5):
    return [rimmed(outline, metal, width), line(outline, lit(metal, 0.6), 1.2)]


def _bubble(x, y, radius):
    film = radial((0, WHITE, 0.1), (0.75, "#ffd9f2", 0.35), (1, WHITE, 0.95))
    return [circle(x, y, radius, film), circle(x - radius / 3, y - radius / 3, radius / 5, WHITE)]


def _bubble_bath():
    """Water, foam and a duck, level with the rim."""
    heaps = ((-64, 0, 9), (-50, -4, 13), (-34, 1, 10))
    heaps += ((44, 1, 9), (60, -5, 14), (78, -9, 12), (92, -1, 10), (72, 3, 10))
    foam = [circle(x, y, size, radial(WHITE, WHITE, "#dcd8f4", centre=(0.4, 0.3), radius=0.75)) for x, y, size in heaps]
    floating = [_bubble(*spot) for spot in ((-44, -34, 7), (52, -42, 9), (76, -62, 5), (-24, -56, 4))]
    water = oval(0, 1, 116, 13, ramp(dim(WATER, 0.15), lit(WATER, 0.3)), **edge(WATER, 1))
    return at(0, -BATH_RIM, water, foam, at(6, 6, rubber_duck()), floating)


def _bath(body, rim, *details, contents=_bubble_bath):
    lip = oval(0, -BATH_RIM, 132, 20, ramp(lit(rim, 0.4), rim), **edge(rim, 1.3))
    return [shadow(0, -3, 128, 13), body, details, lip, contents()]


def drained_bath(colour, rust="#a8623c"):
    def hollow():
        return oval(0, 1 - BATH_RIM, 118, 14, ramp(dim(colour, 0.5), dim(colour, 0.2)))

    body = solid("M-128 -88Q-120 -4 -84 0H84Q120 -4 128 -88Z", colour, barrel)
    stains = [line(f"M{x} -74v{length}", rust, 7, opacity=0.35) for x, length in ((-70, 34), (-58, 18), (48, 26))]
    return _bath(body, colour, stains, line("M8 -70l-8 18l12 12l-6 20", dim(colour, 0.5), 1.5), contents=hollow)


def clawfoot_bath(colour, feet=BRASS):
    body = solid("M-126 -88C-120 -30 -104 -12 -50 -12H50C104 -12 120 -30 126 -88Z", colour, barrel)
    claw = solid("M64 -28Q80 -40 96 -30Q88 -14 98 -4Q98 4 82 2Q76 -14 64 -28Z", feet, ball)
    roll = line("M-129 -86A130 20 0 0 0 129 -86", dim(IVORY, 0.12), 7)
    return _bath(body, IVORY, mirrored(claw), roll, shine("M-104 -64Q-98 -36 -78 -30"))


def slipper_bath(metal):
    """Riveted, with a high back to lean on."""
    body = solid("M-130 -90C-112 -60 -112 -34 -96 -16L-106 0Q0 16 106 0L96 -16C112 -34 112 -60 130 -90Z", metal, barrel)
    rest = solid("M10 -108C70 -110 84 -146 122 -146Q148 -142 132 -92Z", lit(metal, 0.4))
    rivets = line("M-112 -68Q0 -44 112 -68", lit(metal, 0.6), 4, stroke_dasharray="0.1 13")
    return _bath([rest, body], lit(metal, 0.4), rivets, line("M-96 -16Q0 -2 96 -16", dim(metal, 0.3), 2.5))


def fluted_bath(colour, band=BRASS):
    body = solid("M-131 -90L-118 -12A118 18 0 0 0 118 -12L131 -90Z", colour, barrel)
    flutes = [
        line(f"M{x} {-66 - x * x / 1100:.0f}L{x * .93:.0f} {-6 - x * x / 1100:.0f}", dim(colour, 0.16), 2)
        for x in range(-119, 120, 14)
    ]
    return _bath(body, IVORY, flutes, line("M-117 -13A118 17 0 0 0 117 -13", band, 5))


def _stream(x, top, bottom, width=4):
    return [line(f"M{x} {top}V{bottom}", WATER, width, opacity=0.85), line(f"M{x - 0.6} {top}V{bottom}", WHITE, 1)]


def _cross_handle(x, y, metal):
    return at(x, y, pipe("M-6 0H6M0 -6V6", metal, 2.6), circle(0, 0, 2.6, ball(IVORY)))


def _standpipe(metal):
    return [shadow(0, 0, 18, 4), solid("M-15 0Q0 -14 15 0Q0 5 -15 0Z", metal)]


def gooseneck_filler(metal):
    """Like the other fillers, it stands to the left of a bath and pours in 50 units away."""
    spout = pipe("M0 -4V-146a25 25 0 0 1 50 0v6", metal, 6)
    return [_standpipe(metal), _stream(50, -138, -BATH_RIM, 5), spout, pipe("M0 -118l-16 -8", metal, 4)]


def telephone_filler(metal):
    handset = [pipe("M-20 -150Q-2 -164 16 -152", IVORY, 6), solid("M10 -156L26 -152L22 -140L8 -146Z", metal, rim=1)]
    pipes = pipe("M-7 -4V-122M7 -4V-122M-16 -124H36q14 0 14 12M0 -124V-152", metal)
    hose = line("M-20 -150C-44 -120 -36 -60 -8 -100", dim(metal, 0.15), 2.6)
    taps = mirrored(_cross_handle(16, -132, metal))
    return [_standpipe(metal), hose, _stream(50, -112, -BATH_RIM, 5), pipes, taps, handset]


def waterfall_filler(metal):
    sheet = path("M30 -134H42Q60 -128 62 -92H42Q42 -122 30 -134Z", ramp(WHITE, WATER), opacity=0.85)
    column = solid("M-8 -2V-142H42V-132H8V-2Z", metal, barrel)
    return [_standpipe(metal), sheet, column, pipe("M0 -143v-6l-14 -4", metal, 3.5)]


def swan_tap(metal=BRASS):
    """Like the other taps, it stands to the right of a basin and pours in 42 units away."""
    neck = pipe("M0 -12C-12 -30 4 -50 -12 -60Q-28 -68 -34 -54", metal, 6)
    beak = solid("M-31 -57L-43 -45L-29 -50Z", dim(metal, 0.1), rim=1)
    wing = solid("M-8 0Q-12 -18 4 -18L20 -28Q22 -4 10 0Z", metal, ball, rim=1)
    return [_stream(-42, -45, -BASIN_RIM, 3), neck, beak, wing]


def arched_tap(metal):
    spout = pipe("M0 -3V-46a21 21 0 0 0 -42 0M0 -16H12", metal)
    return [_stream(-42, -46, -BASIN_RIM, 3), spout, _cross_handle(13, -17, metal), pad(-8, -5, 16, 5, 2, metal)]


def square_tap(metal):
    column = solid("M-6 0V-46H-47V-54H6V0Z", metal, rim=1)
    return [_stream(-42, -46, -BASIN_RIM, 5), column, pad(-4, -62, 22, 5, 2, metal)]


def _basin(outline, colour, *details):
    hollow = oval(0, -BASIN_RIM, 36, 6, ramp(dim(IVORY, 0.25), WHITE), **edge(colour, 1.1))
    return [shadow(0, 0, 30, 4, softness=3), solid(outline, colour, barrel, rim=1.1), details, hollow]


def bowl_basin(colour):
    return _basin("M-36 -24Q-34 2 0 2T36 -24Z", colour, line("M-33 -16Q0 -6 33 -16", BRASS, 2))


def shell_basin(colour):
    outline = "M-14 1L-37 -20q-4 -10 6 -9q4 -9 13 -4q8 -9 18 -3q10 -6 18 3q9 -5 13 4q10 -1 6 9L14 1Z"
    return _basin(outline, colour, [line(f"M{x / 2.6} 0L{x} -19", dim(colour, 0.22), 1.3) for x in range(-27, 28, 9)])


def faceted_basin(colour):
    facets = line("M-36 -24L-18 1L-12 -19L0 2L12 -19L18 1L36 -24", lit(colour, 0.55), 1.3)
    return _basin("M-36 -24L-33 -6L-18 2H18L33 -6L36 -24Z", colour, facets)


def _pan(china, seat):
    bowl = lathe([(21, 0), (16, 8), (17, 24), (29, 44), (31, 56)], china, z=58)
    lid = laid(circle(0, 0, 23, lit(seat, 0.45)), y=63, z=58, body=cylinder(32, (56, 63), seat, z=58))
    return [floor_shadow(52, (10, 84), 24), box(34, (0, 54), (0, 26), china, radius=6), bowl, lid]


def close_coupled_toilet(china, seat):
    lever = pipe("M-24 0h12", BRASS, 3)
    cistern = decal(lever, y=104, z=26, body=box(70, (54, 120), (0, 26), china, radius=7))
    return Model(_pan(china, seat), cistern, box(76, (120, 127), (0, 29), china, radius=3))


def pull_chain_toilet(china, wood):
    chain = [line("M36 -158V-108", BRASS, 2.4, stroke_dasharray="0.1 4"), pad(32, -108, 8, 18, 4, IVORY)]
    tank = decal(pipe("M-30 0H30", BRASS, 2), y=160, z=24, body=box(74, (140, 172), (0, 24), wood, radius=3))
    return Model(decal([pipe("M0 -50V-140", BRASS, 6), chain], z=10), _pan(china, wood), tank)


def pod_toilet(china, panel):
    flush = [pad(-15, -9, 30, 18, 9, STEEL), line("M3 -8V8", dim(STEEL, 0.4), 1)]
    seat = [circle(0, 0, 22, dim(china, 0.2)), circle(0, 5, 15, WATER)]
    return Model(
        floor_shadow(56, (0, 80), 24),
        decal(flush, y=112, z=14, body=box(78, (0, 138), (0, 14), panel, radius=4)),
        lathe([(10, 10), (22, 16), (30, 32), (33, 57)], china, z=48),
        laid(seat, y=62, z=48, body=cylinder(34, (57, 62), china, z=48)),
    )
