"""Emily and Theo's wedding venue. It has no room yet, only a card."""

from kit import GOLD, WHITE, at, mirrored, path, poly, polar, ramp, rect, solid
from kit.furniture.finishes import IVORY
from kit.furniture.plants import bush, peony
from kit.room import Model, box, card, cutout, cylinder, floor_shadow, lathe, on_floor, rod
from kit.room.camera import view
from pictures.level import scenery

BLUSH, ROSE, LAWN = "#ffc9d4", "#f0789a", "#7cc760"


def garden():
    hills = "M-80 330Q200 240 460 320T940 300T1360 320V500H-80Z"
    trees = ((150, 1.7, "#f7a8c4"), (330, 1.1, "#6dbb62"), (960, 1.1, "#6dbb62"), (1130, 1.7, "#f7a8c4"))
    return [
        rect(-80, -160, 1440, 560, 0, ramp("#7cc4f4", "#cfe6fa", "#ffe3cf")),
        scenery.sun(640, 270, 40),
        [scenery.cloud(x, y, scale) for x, y, scale in ((300, 130, 0.9), (1010, 90, 1.1))],
        path(hills, ramp("#a9d8b4", "#8fca96")),
        rect(-80, 400, 1440, 480, 0, ramp("#a5d877", LAWN, "#5fae52")),
        [at(x, 430, scenery.tree(colour), scale=scale) for x, scale, colour in trees],
    ]


def aisle():
    corners = ((-0.6, -0.2), (0.6, -0.2), (0.6, 4), (-0.6, 4))
    return poly([view(x, 0, z) for x, z in corners], ramp(IVORY, BLUSH))


def roses(radius, seed):
    return bush(radius, seed, size=15, fruit=peony((ROSE, WHITE, BLUSH)[seed % 3]))


def arch():
    post = solid("M138 0V-230H152V0Z", IVORY)
    veil = solid("M0 -368Q130 -352 146 -230Q164 -120 132 0H98Q134 -110 126 -170Q96 -300 0 -340Z", WHITE, opacity=0.92)
    blooms = (at(*polar(146, angle), roses(25, seed)) for seed, angle in enumerate(range(-105, 106, 15)))
    return [mirrored(post, veil, at(146, -26, roses(36, 3))), at(0, -226, blooms)]


def chair():
    """Faces the arch, and so shows its back and its sash."""
    legs = [rod([(x, 0, z), (x, 62 if z < 0 else 140, z)], 5, IVORY) for x in (-30, 30) for z in (-28, 28)]
    bow = mirrored(solid("M0 0Q22 -22 24 0Q22 16 0 0L14 34L4 30Z", ROSE))
    back = [box(64, (96, 142), (26, 31), IVORY, radius=6), box(66, (108, 124), (31, 33), BLUSH)]
    return Model(floor_shadow(70, 64), legs, box(66, (58, 68), 62, IVORY, radius=4), *back, cutout(bow, y=116, z=36))


def urn():
    profile = [(22, 0), (22, 8), (9, 20), (9, 60), (26, 84), (30, 104)]
    return Model(floor_shadow(50, 50), lathe(profile, IVORY), cutout(roses(38, 0), y=128, z=20))


def cake_table():
    layers = ((36, 100, IVORY), (26, 124, BLUSH), (16, 148, IVORY))
    tiers = [cylinder(radius, (y, y + 24), icing) for radius, y, icing in layers]
    return Model(floor_shadow(120, 120), cylinder(62, (0, 100), BLUSH, cap=WHITE), tiers, cutout(peony(ROSE), y=180))


def lights():
    lanterns = [scenery.lantern(colour) for colour in (BLUSH, GOLD, ROSE) * 2]
    return [scenery.garland((x, -42), (x + 580, -42), lanterns) for x in (60, 640)]


THINGS = [
    (on_floor(0, -0.2), Model(floor_shadow(340, 50), cutout(arch()))),
    (on_floor(2.5, 0), cake_table()),
    (on_floor(-2.4, 0), urn()),
    *((on_floor(side * x, z), chair()) for z in (1.3, 2.5) for x in (2.3, 1.7, 1.1) for side in (-1, 1)),
]

sheets = [card(15, [garden(), aisle(), lights(), [thing.paint(place) for place, thing in THINGS]])]
