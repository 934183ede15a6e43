"""The joinery and stonework of a grand room. Models stand against a wall, so the origin is under the back."""

from .. import CREAM, GOLD, WHITE, around, at, ball, barrel, circle, clipped, dim, edge, line, lit, mirrored, oval, pad
from .. import path, poly, ramp, rect, rimmed, row, shine, solid, stroke
from ..room import Model, box, cutout, decal, floor_shadow, glow, laid, prism
from ..room.materials import faced
from .clocks import dial
from .finishes import BRASS, IVORY, WALNUT
from .kitchenware import crockery
from .lamps import LIT
from .seating import legs
from .storage import fronts
from .terrace import EMBER, SOOT, flames

BREAST_WIDTH, BREAST_DEPTH = 270, 30
MANTEL_HEIGHT = 176
CABINET_WIDTH, CABINET_DEPTH = 138, 44
CRESTS = {
    "swan_neck": "M-74 0V-12C-44 -12 -40 -40 -14 -40Q-6 -28 -16 -22Q0 -8 16 -22Q6 -28 14 -40C40 -40 44 -12 74 -12V0Z",
    "bonnet": "M-74 0V-10H-58Q0 -66 58 -10H74V0Z",
    "stepped": "M-72 0V-12H-50V-24H-26V-38H26V-24H50V-12H72V0Z",
}


def damask(colour):
    """A wallpaper's motif, about 50 high."""
    half = "M0 -25Q9 -15 2 -5Q12 -17 17 -8Q20 -1 13 0Q15 -7 5 2Q16 3 13 13Q8 7 3 9Q6 17 0 24Z"
    return mirrored(path(half, colour))


def fan(radius, colour):
    """A carved shell that opens upward from the origin."""
    rib = solid(f"M0 0L{-radius * .2} {-radius * .8}Q0 {-radius * 1.2} {radius * .2} {-radius * .8}Z", colour, rim=0.8)
    return [[at(0, 0, rib, turn=turn) for turn in range(-78, 79, 26)], circle(0, 0, radius * 0.2, ball(colour))]


def scrollwork(colour):
    """A shell between two leafy scrolls, about 130 wide."""
    curl = "M8 0C22 -16 34 8 50 2C66 -4 60 -20 51 -15Q46 -10 53 -8"
    leaves = [at(x, y, oval(0, -6, 3, 7, ball(colour)), turn=turn) for x, y, turn in ((24, -5, 40), (36, 1, 130))]
    return [mirrored(rimmed(curl, lit(colour, 0.15), 3), leaves), fan(20, colour)]


def double_door(colour, style, trim=IVORY, metal=BRASS):
    """Styles: "panelled", "mirrored" and "sunray". Each covers a broken door of 190 by 320."""
    inlay = stroke(metal, 3)
    sunk = ramp(dim(colour, 0.12), lit(colour, 0.12))
    glass = "M12 -110V-258a30 34 0 0 1 60 0V-110Z"
    rays = "".join(f"M0 -150L80 {y}" for y in range(-300, 0, 48))
    leaves = {
        "panelled": [rect(12, y, 60, tall, 6, sunk, **inlay) for y, tall in ((-294, 150), (-132, 30), (-90, 72))],
        "mirrored": [
            path(glass, ramp(WHITE, "#b9d8ec"), **inlay),
            line("M42 -110V-292M12 -160H72M12 -210H72M12 -258H72", metal, 2.5),
            rect(12, -94, 60, 76, 3, sunk, **inlay),
        ],
        "sunray": [line(rays, metal, 3), solid("M0 -186a36 36 0 0 1 0 72Z", metal)],
    }
    return [
        pad(-98, -322, 196, 322, 2, trim),
        mirrored(pad(0, -308, 84, 308, 1, colour), leaves[style], circle(9, -146, 6, ball(GOLD), **edge(GOLD, 1))),
        pad(-106, -336, 212, 16, 3, trim),
        at(0, -340, scrollwork(metal), scale=1.4),
    ]


def chimney_breast(colour, material, height):
    body = box(BREAST_WIDTH, (0, height), (0, BREAST_DEPTH), colour)
    shade = rect(-BREAST_WIDTH / 2, -height, BREAST_WIDTH, height, 0, "none", **edge(colour, 1.5))
    return decal([faced(BREAST_WIDTH, height, material), shade], z=BREAST_DEPTH, body=body)


def _fireplace(stone, opening, carving, hearth):
    logs = mirrored(at(0, -20, pad(-42, -6, 84, 13, 6, WALNUT), turn=9))
    grate = [line("M-46 -10H46", BRASS, 4), mirrored(line("M46 -8V-34", BRASS, 4), circle(46, -38, 6, ball(BRASS)))]
    fire = [path(opening, ramp(SOOT, "#a04a3c"), **edge(stone, 3)), at(0, -22, flames(3), scale=1.45), logs, grate]
    return Model(
        laid(glow(0, 130, 190, 0.5, EMBER), y=-2),
        floor_shadow(256, (0, 64)),
        box(256, (0, 8), (0, 64), hearth),
        decal([carving, fire], z=26, body=box(226, (8, MANTEL_HEIGHT - 12), (0, 26), stone)),
        box(254, (MANTEL_HEIGHT - 12, MANTEL_HEIGHT), (0, 40), stone, radius=3),
    )


def columned_fireplace(stone, metal=BRASS):
    column = [
        solid("M-13 -20V-122H13V-20Z", stone, barrel, rim=1),
        line("M-6 -26V-116M0 -26V-116M6 -26V-116", dim(stone, 0.2), 1.3),
        [pad(-18, y, 36, 12, 3, metal) for y in (-20, -132)],
    ]
    swag = [line("M-26 0Q0 24 26 0", metal, 5, stroke_dasharray="0.1 5"), mirrored(circle(26, 0, 4, ball(metal)))]
    return _fireplace(
        stone, "M-68 -8V-122H68V-8Z", [row(184, column, column), at(0, -153, row(52, *[swag] * 4))], WALNUT
    )


def rococo_fireplace(stone, metal=BRASS):
    opening = "M-74 -8V-84Q-76 -116 -44 -112Q-20 -112 0 -128Q20 -112 44 -112Q76 -116 74 -84V-8Z"
    bracket = solid("M84 -8Q92 -60 84 -116C76 -158 122 -158 112 -120Q98 -70 110 -8Z", stone, barrel, rim=1.2)
    carving = [
        mirrored(bracket, circle(98, -132, 8, ball(metal))), line(opening, metal, 10), at(0, -138, scrollwork(metal))
    ]
    return _fireplace(stone, opening, carving, dim(stone, 0.2))


def stepped_fireplace(stone, metal=BRASS):
    opening = "M-70 -8V-84H-54V-102H-34V-118H34V-102H54V-84H70V-8Z"
    carving = [
        mirrored(line("M86 -12V-156M95 -12V-156M104 -12V-156", metal, 2.5)),
        line(opening, metal, 12),
        at(0, -126, fan(34, metal)),
    ]
    return _fireplace(stone, opening, carving, IVORY)


def _plate(colour):
    return at(0, -17, circle(0, 0, 17, ball(IVORY), **edge(colour, 1)), circle(0, 0, 12, "none", **stroke(colour, 3)))


def china_cabinet(colour, lining, crest, doors="framed"):
    """`crest` is one of CRESTS."""
    services = [
        row(36, *[_plate(lining)] * 3),
        row(36, *map(crockery, range(3))),
        row(36, crockery(3), _plate(BRASS), crockery(4)),
    ]
    case = rect(-58, -306, 116, 190, 4, ramp(lit(lining, 0.55), lining), **stroke(BRASS, 2.5))
    shelves = [at(0, -122 - 62 * i, service, pad(-57, 0, 114, 4, 1, BRASS)) for i, service in enumerate(services)]
    gleam = poly([(-58, -170), (-58, -214), (30, -306), (58, -306), (58, -292)], WHITE, opacity=0.2)
    face = [
        case,
        clipped(case, glow(0, -290, 90, colour=LIT)),
        shelves,
        gleam,
        fronts(CABINET_WIDTH - 12, (14, 102), 2, colour, doors),
        pad(-73, -112, 146, 8, 2, colour),
        at(0, -314, solid(CRESTS[crest], colour), at(0, -6, fan(15, BRASS))),
    ]
    body = box(CABINET_WIDTH, (0, 316), (0, CABINET_DEPTH), colour)
    return Model(floor_shadow(CABINET_WIDTH, (0, CABINET_DEPTH)), decal(face, z=CABINET_DEPTH, body=body))


def _commode(outline, colour, face, top, things):
    one = Model(
        floor_shadow(124, (0, 50)),
        decal(face, z=50, body=prism(outline, (0, 50), colour)),
        box(134, (116, 124), (0, 56), top, radius=3),
    )
    return Model([Model(one, cutout(thing, y=124, z=26)).moved(x=x) for x, thing in zip((-72, 72), things)])


def bombe_commodes(colour, *things):
    """Like the other commodes they are a pair, each with a drawing on top."""
    outline = "M-58 -116C-74 -76 -54 -44 -60 0H-53Q-48 -34 -24 -32Q0 -20 24 -32Q48 -34 53 0H60C54 -44 74 -76 58 -116Z"
    drawer = [rect(-48, -15, 96, 30, 9, lit(colour, 0.12), **stroke(BRASS, 2)), at(0, 3, scrollwork(BRASS), scale=0.45)]
    return _commode(outline, colour, [at(0, y, drawer) for y in (-94, -58)], IVORY, things)


def medallion_commodes(colour, *things):
    outline = "M-62 -116V-26L-57 0H-52L-48 -26H48L52 0H57L62 -26V-116Z"
    face = [fronts(116, (30, 112), 2, colour), oval(0, -71, 21, 26, ball(IVORY), **stroke(BRASS, 3))]
    return _commode(outline, colour, [face, at(0, -71, damask(BRASS), scale=0.75)], IVORY, things)


def sunray_commodes(colour, *things):
    outline = "M-62 -116V-44Q-62 -14 -32 -14H-40V0H40V-14H32Q62 -14 62 -44V-116Z"
    rays = line("".join(f"M0 -26L{x} -112" for x in range(-150, 151, 25)), BRASS, 1.6)
    return _commode(outline, colour, [clipped(path(outline, WHITE), rays), at(0, -22, fan(24, BRASS))], BRASS, things)


def gilt_table(glass, metal=BRASS):
    """A free-standing coffee table with a tinted top."""
    gleam = shine("M-60 30L-20 -30M-40 30L0 -30", 5, opacity=0.4)
    top = [rect(-84, -42, 168, 84, 3, ramp(glass, lit(glass, 0.5))), gleam]
    return Model(
        floor_shadow(180, 96),
        legs(166, 82, 50, metal, thickness=5),
        decal(at(0, -46, scrollwork(metal), scale=(1.2, -1)), z=44),
        laid(top, y=58, body=box(180, (50, 58), 96, metal)),
    )


def _longcase(outline, colour, details, dial_height):
    pendulum = [line("M0 -206L3 -132", BRASS, 3), circle(3, -126, 12, ball(GOLD), **edge(GOLD, 1))]
    face = [details, pendulum, at(0, -dial_height, dial(29, BRASS))]
    return Model(floor_shadow(80, 44), decal(face, z=20, body=prism(outline, 40, colour)))


def grandfather_clock(wood=WALNUT):
    outline = "M-40 0V-76L-29 -84V-218L-39 -226V-298H39V-226L29 -218V-84L40 -76V0Z"
    details = [
        rect(-19, -210, 38, 114, 14, dim(wood, 0.55), **stroke(BRASS, 2)),
        fronts(64, (10, 70), 1, wood),
        at(0, -296, solid(CRESTS["swan_neck"], wood), circle(0, -36, 9, ball(BRASS)), scale=0.6),
    ]
    return _longcase(outline, wood, details, dial_height=261)


def fiddle_clock(colour):
    side = "C-18 -62 -62 -104 -40 -160Q-16 -206 -24 -232C-58 -262 -34 -306 0 -306"
    outline = f"M-38 0V-44{side}C34 -306 58 -262 24 -232Q16 -206 40 -160C62 -104 18 -62 38 -44V0Z"
    details = [
        oval(0, -156, 23, 54, dim(colour, 0.55), **stroke(BRASS, 3)),
        at(0, -304, fan(22, BRASS)),
        at(0, -48, damask(BRASS)),
    ]
    return _longcase(outline, colour, details, dial_height=266)


def tower_clock(colour):
    outline = "M-42 0V-60H-35V-296H-24V-310H-12V-326H12V-310H24V-296H35V-60H42V0Z"
    details = [
        rect(-17, -216, 34, 120, 2, ramp(CREAM, LIT), **stroke(BRASS, 2)),
        mirrored(line("M26 -66V-220", BRASS, 2.5)),
        at(0, -14, fan(32, BRASS)),
        at(0, -260, around(12, line("M0 -28V-33", BRASS, 3))),
        shine("M-12 -170L-2 -206", 2),
    ]
    return _longcase(outline, colour, details, dial_height=260)
