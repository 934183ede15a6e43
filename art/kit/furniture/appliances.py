"""Kitchen appliances. The origin of a built-in one is that of the units around it: the foot of the wall."""

from .. import CREAM, GOLD, INK, RED, WHITE, at, ball, circle, clipped, dim, edge, line, lit, mirrored, oval, pad, poly
from .. import ramp, rect, rimmed, shine, solid, stroke
from ..room import Model, box, cutout, decal, floor_shadow, glow, laid, prism
from .finishes import BRASS, GLASS, IRON, OAK, STEEL
from .kitchen_units import BAY, DEPTH, NICHE, PLINTH, WORKTOP
from .kitchenware import crockery, jars, loaf

FRIDGE = (124, 290, 96)
DISPLAY = "#7fe8e0"
FRONT_HEIGHT = WORKTOP - 10 - PLINTH


def _bar(x, y, width, height, metal):
    return pad(x, y, width, height, 2.5, metal, stroke_width=0.9)


def _dials(xs, y, metal):
    return [(circle(x, y, 4, ball(metal), **edge(metal, 0.8)), line(f"M{x} {y}v-3", INK, 1)) for x in xs]


def _display(x, y, width=20):
    return [rect(x, y, width, 9, 2, INK), line(f"M{x + 4} {y + 4.5}h{width - 8}", DISPLAY, 2.6, stroke_dasharray="1 4")]


def _fridge(colour, radius, *face):
    width, height, depth = FRIDGE
    return Model(
        floor_shadow(width, (0, depth)), decal(face, z=depth, body=box(width, (2, height), (0, depth), colour, radius))
    )


def retro_fridge(colour):
    note = [
        pad(-12, -15, 24, 30, 1, WHITE, stroke_width=0.7),
        line("M-7 -4h14m-14 6h14m-14 6h8", dim(WHITE, 0.3), 1.2),
        circle(0, -13, 3.4, ball(RED)),
    ]
    return _fridge(
        colour,
        20,
        line("M-49 -196H57", dim(colour, 0.4), 2.4),
        [_bar(14, y, 34, 7, STEEL) for y in (-216, -182)],
        line("M-16 -256H16", STEEL, 4, stroke_dasharray="2 6"),
        at(-22, -146, note, turn=-7),
        circle(12, -128, 5, ball(GOLD)),
        shine("M-48 -226V-258Q-48 -274 -34 -276", 4, 0.5),
    )


def double_fridge(colour=STEEL):
    dispenser = [pad(-48, -206, 30, 48, 4, IRON), _display(-44, -201, 22), pad(-38, -178, 10, 16, 2, GLASS)]
    seams = line("M0 -288V-98M-61 -98H61M-61 -52H61", dim(colour, 0.4), 2)
    handles = [mirrored(_bar(5, -226, 5, 92, WHITE)), [_bar(-40, y, 80, 5, WHITE) for y in (-88, -42)]]
    return _fridge(
        colour,
        4,
        poly([(24, -286), (50, -286), (20, -100), (14, -100), (14, -220)], WHITE, opacity=0.2),
        seams,
        dispenser,
        handles,
    )


def glazed_fridge(colour, metal=BRASS):
    shelves = [
        [line(f"M-43 {y}h86", WHITE, 2.5), at(0, y - 1, food)]
        for y, food in ((-222, jars(3)), (-172, loaf()), (-122, jars(3)))
    ]
    window = rect(-45, -272, 90, 160, 5, ramp("#fffbe6", GLASS), **stroke(metal, 3))
    drawer = [pad(-55, -96, 110, 84, 4, colour), _bar(-28, -82, 56, 6, metal)]
    return _fridge(colour, 6, window, shelves, _bar(49, -216, 6, 56, metal), drawer)


def _built_in(colour, *face):
    """The face is drawn down from the middle of its top edge."""
    panel = box(BAY, (PLINTH, PLINTH + FRONT_HEIGHT), (DEPTH, DEPTH + 3), colour)
    return decal(face, y=PLINTH + FRONT_HEIGHT, z=DEPTH + 3, body=panel)


def _oven_window(top, height, radius, metal):
    pane = rect(-31, top, 62, height, radius, ramp("#6b3a48", "#f5a04a"), **stroke(metal, 2.5))
    return [pane, clipped(pane, at(0, top + height - 6, loaf(), scale=0.8))]


def _towel(x, y, colour):
    return [pad(x, y, 17, 34, 2, CREAM, stroke_width=0.9), line(f"M{x + 1.5} {y + 23}h14m0 5h-14", colour, 2)]


def steel_oven(colour=STEEL):
    door = [pad(-41, 24, 82, 66, 3, IRON), _oven_window(42, 42, 3, IRON), _bar(-34, 30, 68, 5, colour)]
    return _built_in(colour, _dials((-32, -20, 20, 32), 12, WHITE), _display(-10, 8), door, _bar(-16, 98, 32, 4, WHITE))


def enamel_oven(colour, metal=BRASS):
    door = [pad(-40, 24, 80, 82, 8, colour), _oven_window(48, 46, 16, metal), _bar(-36, 32, 72, 5, metal)]
    return _built_in(colour, _dials(range(-30, 31, 15), 12, metal), door, _towel(14, 31, RED))


def double_oven(colour, metal=BRASS):
    doors = [
        [pad(-41, y, 82, 43, 3, colour), _oven_window(y + 13, 25, 3, metal), _bar(-26, y + 4, 52, 4, metal)]
        for y in (19, 64)
    ]
    return _built_in(colour, _dials((-28, 28), 10, metal), circle(0, 10, 6, WHITE, **stroke(metal, 1.5)), doors)


def steel_dishwasher(colour=STEEL):
    controls = [pad(-43, 2, 86, 18, 2, IRON), _display(14, 6), [circle(x, 11, 2.4, WHITE) for x in (-32, -22, -12)]]
    drop = solid("M0 56C14 74 10 82 0 82S-14 74 0 56Z", "#6fb8e8", ball, rim=1)
    return _built_in(colour, controls, _bar(-34, 28, 68, 6, WHITE), drop)


def retro_dishwasher(colour, metal=STEEL):
    porthole = [
        circle(0, 68, 27, ramp(GLASS, "#6fb8e8"), **stroke(metal, 5)),
        at(-7, 84, crockery(4)),
        at(8, 86, crockery(1)),
    ]
    foam = [circle(x, y, radius, WHITE, opacity=0.8) for x, y, radius in ((-12, 54, 3), (4, 50, 4), (14, 57, 2.5))]
    return _built_in(
        colour, _dials((-30, -17), 12, metal), _display(14, 8), _bar(-24, 26, 48, 6, metal), porthole, foam
    )


def glazed_dishwasher(colour, metal=BRASS):
    plates = [at(x, y, crockery(kind), scale=0.85) for y, kind in ((64, 4), (96, 10)) for x in (-18, 0, 18)]
    racks = [plates, line("M-32 64h64M-32 96h64", WHITE, 2)]
    window = rect(-35, 34, 70, 68, 4, ramp(GLASS, "#7fb4dc"), **stroke(metal, 2.5))
    return _built_in(colour, _display(-10, 5), _bar(-34, 21, 68, 5, metal), window, racks)


def hob(colour, burners, pan, metal=STEEL, width=96):
    """`burners` is how many stand in each of its two rows; `pan` is a drawing that cooks on the left one."""
    xs = [width * ((i + 0.5) / burners - 0.5) for i in range(burners)]
    burner = [circle(0, 0, 12, "#5fb4ff"), circle(0, 0, 7, IRON), line("M-14 0h28M0 -14v28", INK, 2.4)]
    plate = box(width, (0, 7), (10, DEPTH), colour, radius=2)
    top = laid([at(x, z, burner) for x in xs for z in (28, 64)], y=7, body=plate)
    knobs = decal([circle(x, -3.5, 2.6, ball(metal)) for x in range(-30, 31, 15)], z=DEPTH, body=top)
    flames = [oval(x, -2, 2, 3.5, "#5fb4ff") for x in range(-12, 13, 6)]
    return Model(knobs, cutout([flames, at(0, -4, pan)], xs[0] + 3, 7, 60)).moved(y=WORKTOP)


def _tap(spout, metal):
    levers = mirrored(pad(12, -9, 6, 9, 2, metal, stroke_width=0.8), line("M11 -11h9", dim(metal, 0.2), 2.6))
    return cutout([levers, rimmed(spout, lit(metal, 0.1), 4)], y=WORKTOP, z=12)


def _basin(left, width, colour):
    return rect(left, 22, width, 58, 9, ramp(dim(colour, 0.42), "#9fd4ea"), **stroke(lit(colour, 0.3), 3))


def apron_sink(colour, metal=BRASS, hammered=False):
    dents = hammered and [circle(x + y % 8, y, 2, lit(colour, 0.3)) for x in range(-44, 42, 9) for y in (10, 22, 34)]
    bowl = laid(
        _basin(-44, 88, colour), y=WORKTOP + 3, body=box(104, (WORKTOP - 40, WORKTOP + 3), (14, DEPTH + 10), colour, 5)
    )
    tap = "M0 0V-34q0 -8 8 -8H24v8" if hammered else "M0 0V-36a12 12 0 0 1 24 0v5"
    return Model(_tap(tap, metal), decal(dents or _towel(18, 1, "#5f8fd0"), y=WORKTOP + 3, z=DEPTH + 10, body=bowl))


def double_sink(metal=STEEL):
    tray = box(124, (WORKTOP, WORKTOP + 3), (14, DEPTH), metal)
    basins = laid([_basin(-56, 52, metal), _basin(4, 52, metal)], y=WORKTOP + 3, body=tray)
    return Model(_tap("M0 0V-46a10 10 0 0 0 -20 0v16", metal), basins)


def _hood(outline, colour, *trim):
    """The origin is at the hood's lower edge."""
    return Model(decal(glow(0, 22, 62, 0.6)), decal(trim, z=62, body=prism(outline, (0, 62), colour)))


def chimney_hood(colour=STEEL, height=170):
    outline = f"M-58 0V-12L-22 -48V{-height}H22V-48L58 -12V0Z"
    return _hood(outline, colour, line("M-58 -12H58M-22 -48H22", dim(colour, 0.3), 1.3), _display(-10, -10.5))


def bell_hood(colour, metal=BRASS, height=170):
    outline = f"M-58 0V-16C-56 -60 -28 -56 -28 -110V{-height}H28V-110C28 -56 56 -60 58 -16V0Z"
    straps = mirrored(line(f"M32 -16C30 -60 14 -56 14 -110V{2 - height}", metal, 3.5))
    rivets = [circle(x, -8, 1.8, dim(metal, 0.35)) for x in range(-50, 51, 20)]
    return _hood(outline, colour, straps, pad(-60, -16, 120, 16, 2, metal), rivets)


def mantel_hood(colour, wood=OAK, height=170):
    boards = "".join(f"M{x} -24L{x * .7} {-height}" for x in range(-36, 37, 18))
    plates = [at(x, -24, crockery(index)) for x, index in ((-30, 4), (0, 10), (30, 7))]
    outline = f"M-56 0V-22L-40 {-height}H40L56 -22V0Z"
    return _hood(outline, colour, line(boards, dim(colour, 0.14), 1.2), plates, pad(-62, -24, 124, 20, 2, wood))


def microwave(colour, style="digital"):
    """It sits in a larder's niche. Styles: "digital", "retro" and "drop" (a door that folds down)."""
    corner = 14 if style == "retro" else 3
    pane = ramp("#5a4468", "#d9985a")
    if style == "drop":
        face = [
            rect(-36, -33, 72, 27, 2, pane),
            _bar(-30, -41, 60, 4, BRASS),
            _display(-10, -53),
            _dials((-30, 30), -48, BRASS),
        ]
    else:
        keys = [_display(22, -49), [rect(x, y, 5, 4, 1, IRON) for x in (22, 29.5, 37) for y in (-34, -26, -18)]]
        controls = _dials((32,), -40, STEEL) + _dials((32,), -20, STEEL) if style == "retro" else keys
        face = [rect(-40, -48, 56, 39, corner, pane, **stroke(WHITE, 2)), controls]
    dish = at(0 if style == "drop" else -12, -11, crockery(9), scale=0.8)
    body = box(94, (0, 57), (DEPTH - 12, DEPTH + 6), colour, radius=min(corner, 8))
    return decal([face, dish], z=DEPTH + 6, body=body).moved(y=NICHE[0])
