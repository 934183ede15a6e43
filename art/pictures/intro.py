"""background (1720 x 960): the design studio in which the story opens."""

import random

from kit import BLUE, CREAM, GOLD, HUES, PINK, RED, WHITE, Sheet, at, ball, centred, circle, dim, edge, line, lit, oval
from kit import pad, path, rect, shadow, solid, stroke
from kit.room import Model, Shell, box, cutout, cylinder, floor_shadow, glow, laid, lying, on_floor, rod, wall_shadow
from kit.room.materials import IVORY, beamed, bricks, chevron, planks, slats, stripes, walling
from kit.room.openings import sunlit, window
from motifs import chores, garden
from motifs.boosters import clay_pot
from motifs.chores import CORAL, TEAL

sheet = Sheet("intro")

OAK = "#d9a066"
PAPER = "#4a8ce8"
SWATCHES = [lit(hue, 0.3) for hue in HUES]


def pinned(x, y, turn, drawing):
    card = [pad(-29, -31, 58, 62, 2, WHITE, stroke_width=0.6), at(0, 2, drawing, scale=0.55)]
    return at(x, y, card, circle(0, -29, 3.5, ball(RED)), turn=turn)


def mood_board():
    def strip(colour):
        return [rect(-10, i * 15, 20, 15, 0, lit(colour, i * 0.2), **stroke(WHITE, 1.5)) for i in range(4)]

    ideas = ((-104, -140, -5, chores.sofa), (-34, -134, 4, chores.curtain), (110, -52, 5, chores.plant))
    return [
        wall_shadow(-150, -190, 300, 190),
        pad(-150, -190, 300, 190, 6, OAK),
        rect(-141, -181, 282, 172, 2, "#e6be8c", **edge(OAK, 1)),
        [pinned(x, y, turn, draw()) for x, y, turn, draw in ideas],
        [at(26 + i * 25, -168, strip(hue), turn=i % 3 * 3 - 3) for i, hue in enumerate(HUES[:5])],
        at(-72, -52, floor_plan(), turn=-2),
        pinned(36, -56, -6, chores.bed()),
    ]


def floor_plan():
    rooms = "M-46 -24H46V24H-46ZM-8 -24V-4M-8 10V24M-8 -4A14 14 0 0 1 6 10H-8M18 -24V0H46M-38 -16h20v12h-20Z"
    return [pad(-56, -34, 112, 68, 2, PAPER, stroke_width=0.8), line(rooms, WHITE, 1.6)]


def paint_tin(colour):
    return [pad(-15, -34, 30, 34, 3, chores.STEEL), rect(-15, -26, 30, 19, 0, colour), oval(0, -16, 7, 5, CREAM)]


def sample_books(chance):
    heights = [chance.randint(38, 54) for _ in SWATCHES]
    return [
        [pad(i * 13 - 39, -height, 13, height, 2, colour), rect(i * 13 - 37, 9 - height, 9, 3, 0, CREAM)]
        for i, (colour, height) in enumerate(zip(chance.sample(SWATCHES, len(heights)), heights))
    ]


def fabric_rolls():
    places = zip(((-26, -13), (0, -13), (26, -13), (-13, -35), (13, -35)), SWATCHES)
    spiral = "M0 0a2 2 0 0 1 4 0a5 5 0 0 1 -10 0a7 7 0 0 1 13 -3"
    return [at(x, y, circle(0, 0, 13, ball(c), **edge(c, 1)), line(spiral, dim(c, 0.3), 1.2)) for (x, y), c in places]


def potted(draw, size):
    return at(0, -42 * size, draw(), scale=size)


def shelves():
    chance = random.Random(2)
    rows = (
        (potted(chores.plant, 0.75), sample_books(chance)),
        (sample_books(chance), potted(chores.flowerpot, 0.7)),
        (fabric_rolls(), [at(x, 0, paint_tin(colour)) for x, colour in ((-18, CORAL), (18, BLUE))]),
    )
    board = [wall_shadow(-100, 0, 200, 9), pad(-104, 0, 208, 9, 3, OAK)]
    return [at(0, i * 78 - 156, board, at(-50, 0, left), at(50, 0, right)) for i, (left, right) in enumerate(rows)]


def plan_chest():
    drawers = [box((x - 52, x + 52), (y, y + 24), (62, 65), lit(TEAL, 0.2)) for x in (-55, 55) for y in (18, 46, 74)]
    knobs = [rod([(x - 10, y, 68), (x + 10, y, 68)], 4, GOLD) for x in (-55, 55) for y in (30, 58, 86)]
    feet = [box((x - 5, x + 5), (0, 12), (48, 58), OAK) for x in (-100, 100)]
    body = [box(226, (12, 104), (0, 62), TEAL), box(236, (104, 112), (0, 68), OAK)]
    return Model(floor_shadow(226, (0, 62)), feet, body, drawers, knobs)


def desk_lamp():
    shade = solid("M-22 14A22 22 0 0 1 22 14Z", CORAL, ball)
    arm = line("M0 -4L18 -52L-20 -90", dim(GOLD, 0.2), 4)
    head = at(-24, -92, circle(0, 14, 8, "#fff6c8"), shade, turn=25)
    return [glow(-36, -64, 56), arm, head, pad(-16, -6, 32, 7, 3, CORAL)]


def pencil_pot():
    pencils = [line(f"M{i * 3 - 6} -16L{i * 6 - 12} -40", hue, 3) for i, hue in enumerate(HUES[:5])]
    return [pencils, pad(-11, -24, 22, 24, 3, GOLD)]


def work_table():
    corners = [(x, z) for x in (-125, 125) for z in (-40, 40)]
    trestles = [rod([(x + lean, 0, z), (x, 104, z)], 8, TEAL) for x, z in corners for lean in (-26, 26)]
    top = laid(at(10, 12, floor_plan(), scale=1.25, turn=-5), y=114, body=box(340, (104, 114), 124, lit(OAK, 0.25)))
    things = ((at(0, 0, garden.cottage(), scale=0.17), -104, -14), (desk_lamp(), 136, -30), (pencil_pot(), 104, 24))
    return Model(floor_shadow(320, 110), trestles, top, [cutout(thing, x, 114, z) for thing, x, z in things])


def stool(colour):
    legs = [rod([(x * 1.4, 0, z * 1.4), (x, 62, z)], 6, OAK) for x in (-16, 16) for z in (-16, 16)]
    return Model(floor_shadow(56, 56), legs, cylinder(30, (62, 76), colour))


def wallpaper_basket():
    rolls = [
        at(i * 11 - 16, -20, pad(-8, -120 + i % 2 * 20, 16, 110, 5, colour), turn=i * 7 - 10)
        for i, colour in enumerate((PINK, PAPER, GOLD, TEAL))
    ]
    return [shadow(0, 0, 40, 7), rolls, solid("M-36 -62H36L29 0H-29Z", OAK), line("M-33 -44H33M-31 -22H31", CREAM, 4)]


def bay_tree():
    crown = garden.foliage(random.Random(4), 120, 130)
    return [shadow(0, 0, 34, 7), line("M0 -40V-150", dim(OAK, 0.3), 6), at(0, -170, crown), potted(clay_pot, 1.2)]


def pendant(colour):
    dome = solid("M-34 66A34 32 0 0 1 34 66Z", colour, ball)
    return [glow(0, 78, 80), line("M0 0V36", dim(OAK, 0.5), 2), circle(0, 66, 11, "#fff6c8"), dome]


def round_rug():
    rings = ((300, CORAL), (284, IVORY), (236, "#f8cf8e"), (220, IVORY), (130, "#bfe3da"))
    return [oval(0, 0, radius, radius * 0.5, colour) for radius, colour in rings]


def bunting():
    def sag(x):
        return 30 - x * x / 1080

    flags = [
        at(x, sag(x), path("M-13 0H13L0 28Z", SWATCHES[i % len(SWATCHES)]), turn=-x / 10)
        for i, x in enumerate(range(-160, 161, 32))
    ]
    return [line("M-180 0Q0 60 180 0", dim(OAK, 0.3), 1.5), flags]


@sheet.picture(frame=centred(1720, 960), scale=1.5)
def background():
    shell = Shell(height=3.05)
    painted = walling(stripes("#bfe0d6", "#cfe9df"), dado=slats(IVORY))
    surfaces = (
        (shell.floor, chevron(OAK)),
        (shell.ceiling, beamed(planks(IVORY), OAK)),
        (shell.left, painted),
        (shell.right, painted),
        (shell.back, walling(bricks("#f6d2b8", mortar="#fdeedd"))),
    )
    drawings = (
        (shell.back.hung(0.1, 1.15), mood_board()),
        (shell.back.hung(0.1, 2.86), bunting()),
        (shell.back.hung(2.25, 1.15), shelves()),
        (shell.left.hung(0.9, 1.75), at(0, 0, chores.frame(), scale=1.6)),
        (shell.right.hung(0.9, 1.75), at(0, 0, floor_plan(), scale=1.4)),
        (shell.overhead(-1.05, 1.0), pendant(GOLD)),
        (shell.overhead(1.2, 1.0), pendant(GOLD)),
        (on_floor(-2.85, 0.7), bay_tree()),
        (on_floor(-1.5, 0.5), wallpaper_basket()),
    )
    models = (
        (shell.back.against(2.25), plan_chest()),
        (on_floor(0.05, 1.2), work_table()),
        (on_floor(-0.5, 2), stool(CORAL)),
        (on_floor(0.65, 2.05), stool(GOLD)),
    )
    studio = [
        rect(0, 0, 1280, 720, 0, OAK),
        [surface.covered(material) for surface, material in surfaces],
        sunlit(window(230, 270, TEAL, "arched"), 230, 128).paint(shell.back.hung(-2.1, 0.85)),
        lying(0.05, 1.55).level(round_rug()),
        [place.upright(drawing) for place, drawing in drawings],
        [model.paint(place) for place, model in models],
    ]
    return at(-860, -480, studio, scale=1720 / 1280)
