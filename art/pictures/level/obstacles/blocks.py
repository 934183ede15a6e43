"""obstacles/: the kinds that fill one cell like a block. N is a colour.

Layered kinds are numbered by the hits they have left.
crate_1..4, bricks_1..3, plank_1..2, leaves_1..3
box_N, box_N_2, box_N_3   the coloured box with one, two and three hits left

Staged kinds are numbered from 0, as placed.
ice_0..3, parcel_0..2, stone_0..1
vault_0 (closed), vault_1 (open)
jelly
"""

from kit import CREAM, GOLD, HUES, RED, WHITE, WOOD, around, at, ball, circle, clipped, dim, edge, halo, line, lit
from kit import mirrored, mix, oval, pad, path, polar, ramp, rect, shadowed, shine, soft, solid, stroke
from pictures.level.style import FOLIAGE, STEEL, badge, bead, block, board_sheet, crack, face, leaf, sparkle, tube

sheet = board_sheet("obstacles")

CORNERS = [(x, y) for x in (-28, 28) for y in (-29, 28)]


def board_across(turn, colour):
    grain = line("M-25 -2h18M-2 2.5h20", dim(colour, 0.2), 1)
    return shadowed(at(0, 0, pad(-33, -6.5, 66, 13, 2, colour), grain, turn=turn), offset=(0, 2), softness=1)


def crate(layers):
    wood = mix(lit(WOOD, 0.12), "#9a5a3a", (layers - 1) * 0.27)
    bracket = [solid("M-34 -35H-14V-27L-26 -15H-34Z", STEEL if layers < 4 else GOLD), bead(-26, -27, 2.4, CREAM)]
    return [
        block(wood, radius=5),
        line("M-12 -46V-36M12 -46V-36", dim(wood, 0.25), 1.3),
        rect(-24, -25, 48, 48, 2, ramp(dim(wood, 0.42), dim(wood, 0.15), dim(wood, 0.15)), **edge(wood, 1.2)),
        line("M-12 -24V22M0 -24V22M12 -24V22", dim(wood, 0.45), 1.3),
        board_across(-45, lit(wood, 0.15)),
        layers >= 2 and board_across(45, lit(wood, 0.25)),
        [bead(x, y, 2, dim(wood, 0.4)) for x, y in CORNERS],
        layers >= 3 and [mirrored(bracket, at(0, 0, bracket, scale=(1, -1))), bead(0, 0, 5, STEEL)],
        layers >= 4 and [pad(-34, -7, 68, 14, 2, GOLD), [bead(x, 0, 3, CREAM) for x in (-25, 0, 25)]],
    ]


def box(hue, layers):
    """A painted chest with a domed lid; each further layer adds metal straps."""
    colour = HUES[hue]
    return [
        solid("M-32 -16H32L29 32Q29 35 25 35H-25Q-29 35 -29 32Z", dim(colour, 0.1), rim=2),
        line("M-30 4H30M-29 20H29", dim(colour, 0.35), 1.4),
        solid("M-34 -12V-22Q-34 -38 -18 -38H18Q34 -38 34 -22V-12Z", lit(colour, 0.15), rim=2),
        shine("M-27 -24Q-26 -32 -17 -32H-4", 3),
        pad(-35, -16, 70, 8, 3, CREAM),
        layers >= 2 and mirrored(pad(18, -39, 9, 74, 3, STEEL), bead(22.5, -27, 2, CREAM), bead(22.5, 26, 2, CREAM)),
        layers >= 3 and [pad(-34, 3, 68, 11, 3, GOLD), mirrored(bead(28, 8.5, 2, CREAM))],
        circle(0, 8, 15, soft(CREAM), **edge(colour)),
        badge(hue, 0, 8, 0.55, colour),
    ]


def bricks(layers):
    clay = ("#eb9468", "#cf5f4a", "#8e4660")[layers - 1]
    courses = (
        pad(x - 16 * (row % 2), row * 17 - 33, 30.5, 15, 3, lit(clay, (x * 3 + row * 2) % 5 * 0.05))
        for row in range(4)
        for x in (-32, 1, 34)
    )
    return [
        rect(-34, -47, 68, 30, 4, soft(lit(clay, 0.35)), **edge(clay)),
        line("M-11 -46V-36M11 -46V-36", dim(clay, 0.2), 1.5),
        rect(-34, -35, 68, 70, 4, soft("#f3dcc0"), **edge(clay)),
        clipped(rect(-33, -34, 66, 68, 3, WHITE), courses),
        layers <= 2 and crack("M14 -33L9 -22L16 -12L10 -2", clay),
        layers == 1 and crack("M-33 8L-20 12L-14 5L-6 20L2 22L4 33", clay),
    ]


def plank(layers):
    def nailed(y, turn, wood):
        grain = [line("M-20 -4Q-4 -7 6 -3M-8 4H20", dim(wood, 0.25), 1.2), oval(13, -3, 3, 1.6, dim(wood, 0.3))]
        timber = solid("M-34 -9H34L31 -3L35 2L33 9H-34L-31 3L-35 -2Z", wood)
        return at(0, y, timber, grain, mirrored(bead(25, 0, 2.2, STEEL)), turn=turn)

    pale = "#f0cd94"
    return [
        [nailed(y, turn, pale) for y, turn in ((-23, -4), (0, 3), (23, -3))],
        layers == 2 and shadowed([at(x, 0, nailed(0, 90, "#b9774a")) for x in (-15, 15)], softness=1),
    ]


def leaves(layers):
    colour = ("#ffb82e", "#a5cf3c", "#2fa35c")[layers - 1]
    return [
        [leaf(*polar(7, turn), turn, 1.1 if turn % 90 else 0.88, dim(colour, 0.2)) for turn in range(0, 360, 45)],
        [leaf(*polar(2, turn), turn, 0.88, colour) for turn in range(20, 380, 60)],
        [leaf(0, 0, turn, 0.55, lit(colour, 0.3)) for turn in range(50, 410, 120)],
        [bead(*polar(4 if layers > 1 else 0, i * 360 / layers), 4.2, RED) for i in range(layers)],
    ]


ICE_OUTLINES = (
    "M-27 -38H27L34 -30V28L27 35H-27L-34 28V-30Z",
    "M-27 -38H14L20 -27L34 -22V28L27 35H-27L-34 28V-30Z",
    "M-20 -34L10 -33L18 -23L33 -17V28L27 35H-14L-21 24L-33 18V-22Z",
    "M-15 -19L-4 -27L6 -16L17 -20L29 -3L27 28L20 34H-14L-28 20L-26 -6Z",
)
ICE_CRACKS = ("M20 -27L9 -15L12 -5M9 -15L-2 -17", "M-21 24L-11 12L-14 1M-11 12L3 15", "M12 -5L1 3L3 15L12 27M1 3L-14 1")


def ice(stage):
    frost = "#9fe6fb"
    outline = ICE_OUTLINES[stage]
    snowflake = around(6, line("M0 0V-16M-4.5 -14L0 -9.5L4.5 -14", WHITE, 2.2))
    snow = "M-36 -40H36V-27Q30 -22 25 -27L21 -15L16 -27Q6 -21 -4 -27L-9 -19L-13 -27Q-22 -21 -36 -27Z"
    inside = [
        path("M34 -30V28L27 35H-27L-34 28L-24 25H24V-24Z", "#4aa8e0", opacity=0.55),
        path("M-34 4L8 -38H22L-34 18ZM-34 24L28 -38H32L-34 28Z", WHITE, opacity=0.4),
        at(0, 2, snowflake, opacity=1 - stage * 0.3),
        stage == 0 and solid(snow, WHITE, rim=0),
        [[line(fissure, "#3f9ad6", 2.6), line(fissure, WHITE, 1)] for fissure in ICE_CRACKS[:stage]],
    ]
    return [
        path(outline, ramp("#e6fbff", frost, "#6cc6f0")),
        clipped(path(outline, WHITE), inside),
        path(outline, "none", **stroke("#e9fbff", 2)),
        sparkle(-19, -10, 0.55),
    ]


def parcel(stage):
    """Tied with a bow, then only taped, then open with something bright inside."""
    card = "#e3b47c"
    flap = solid("M-28 -16L-36 -31L-14 -29L-6 -16Z", lit(card, 0.3))
    gleam = [circle(0, -20, 26, halo("#fff2a8")), sparkle(0, -28, 1.1, "#fff8d0"), sparkle(12, -21, 0.5, GOLD)]
    bow = mirrored(solid("M0 -24C6 -42 26 -40 20 -27Q12 -21 0 -24Z", RED), line("M4 -26L14 -31", dim(RED, 0.4), 2))
    return [
        solid("M-31 -14L-24 -28H24L31 -14Z", lit(card, 0.35) if stage < 2 else dim(card, 0.5)),
        stage == 2 and [gleam, mirrored(flap)],
        pad(-31, -15, 62, 49, 3, card),
        at(18, 21, pad(-9, -7, 18, 14, 1.5, CREAM), line("M-5 -2H5M-5 2H1", STEEL, 1.5), turn=-6),
        line("M-23 27V17M-26 20L-23 17L-20 20M-15 27V17M-18 20L-15 17L-12 20", dim(card, 0.5), 1.5),
        stage == 1 and solid("M-5 -28H5L7 -14V3L3 0L0 3L-3 0L-7 3V-14Z", "#fff0c9", rim=1),
        stage == 0 and [pad(-31, 0, 62, 9, 1, RED), pad(-5, -27, 10, 61, 1, RED), bow, bead(0, -24, 5, RED)],
    ]


def stone(stage):
    rock = "#9a97b3"
    return [
        solid("M-22 -29L4 -35L26 -25L34 -2L32 24L20 34H-22L-33 23L-34 -8Z", dim(rock, 0.15), rim=2),
        path("M-21 -28L4 -33.5L25 -24L14 -12L-14 -11L-32 -7Z", ramp(lit(rock, 0.6), lit(rock, 0.35))),
        path("M-14 -11L14 -12L21 12L8 25L-19 19Z", soft(lit(rock, 0.12))),
        path("M14 -12L25 -24L33 -2L31 23L20 33L8 25L21 12Z", dim(rock, 0.35), opacity=0.7),
        [oval(x, y, size, size * 0.7, dim(rock, 0.28)) for x, y, size in ((-6, 2, 3), (7, 11, 2), (2, -2, 1.4))],
        solid("M-33 22Q-30 12 -24 18Q-18 14 -15 24Q-6 23 -6 34H-22Z", FOLIAGE, rim=1),
        shine("M-19 -24L0 -28", 2.5),
        stage == 1 and crack("M4 -34L-2 -18L6 -6L-3 8L4 20L0 33M6 -6L22 -2M-3 8L-18 4", rock),
    ]


def vault(stage):
    iron = "#4f8f9c"
    wheel = [around(3, tube("M0 -13V13", GOLD, 3)), around(6, bead(0, -14, 3, GOLD)), bead(0, 0, 6, GOLD)]
    closed = [circle(0, -2, 25, soft(STEEL), **edge(iron)), circle(0, -2, 20, ramp(dim(STEEL, 0.3), STEEL))]
    ingots = (solid(f"M{x - 10} {y}l3 -9h14l3 9Z", GOLD, rim=1) for x, y in ((-7, 14), (12, 14), (2, 5)))
    opened = [
        circle(0, -2, 25, ramp("#2c1a45", "#7a4a52"), **stroke(STEEL, 3)),
        circle(2, 0, 24, halo("#ffe27a", 0.9)),
        ingots,
        sparkle(10, -10, 0.7),
        oval(-26, -2, 9, 26, soft(STEEL), **edge(iron)),
        tube("M-29 -11V7", GOLD, 3),
    ]
    return [
        block(iron, radius=8),
        [bead(x * 0.96, y * 0.9 - 1, 2.3, GOLD) for x, y in CORNERS],
        opened if stage else [closed, at(0, -2, wheel), pad(-30, -10, 8, 16, 2, GOLD)],
    ]


@sheet.picture()
def jelly():
    berry = "#ec3fb4"
    body = "M-25 -16C-26 -30 -16 -34 -10 -30Q0 -38 10 -30C16 -34 26 -30 25 -16L33 20C37 34 22 37 15 32Q0 39 -15 32"
    return [
        solid(body + "C-22 37 -37 34 -33 20Z", berry, shading=ball, rim=2),
        mirrored(line("M10 -28Q13 -20 13 -14M16 20L15 31", dim(berry, 0.25), 1.8)),
        line("M-27 26Q-22 30 -18 27M-9 29Q0 32 9 29M19 27Q24 30 28 25", lit(berry, 0.5), 2.2),
        shine("M-20 -12Q-21 -23 -16 -25M-5 -28Q0 -31 4 -29", 3.5),
        face(0, 3, 1.35),
    ]


LAYERED = ((crate, 4), (bricks, 3), (plank, 2), (leaves, 3))
STAGED = ((ice, 4), (parcel, 3), (stone, 2), (vault, 2))

for draw, count in LAYERED:
    for layers in range(1, count + 1):
        sheet.add(f"{draw.__name__}_{layers}", draw(layers))
for draw, count in STAGED:
    for stage in range(count):
        sheet.add(f"{draw.__name__}_{stage}", draw(stage))
for hue in range(len(HUES)):
    for layers, suffix in enumerate(("", "_2", "_3"), start=1):
        sheet.add(f"box_{hue}{suffix}", box(hue, layers))
