"""Shelters for the beach and the roof, and what hangs on them. The origin is under the middle of the back."""

from .. import CREAM, GOLD, at, ball, circle, dim, line, lit, mirrored, pad, poly, ramp, row, solid
from ..room import Model, box, decal, floor_shadow, glow, prism, rod
from ..room.materials import faced
from .finishes import IVORY, OAK, RATTAN
from .lamps import bulb
from .plants import GREENS, bush, leaf
from .seaside import starfish

CABANA = (330, 250, 150)
CABANA_FLOOR = 12
PERGOLA = (468, 392, 340)
STRAW = "#e6bd72"


def _posts(width, height, depth, colour, thickness=14):
    half = thickness / 2
    corners = ((side * width / 2, z) for z in (0, depth) for side in (-1, 1))
    return [box((x - half, x + half), (0, height), (z - half, z + half), colour, radius=3) for x, z in corners]


def _gathered_drapes(half, height, colour):
    outline = f"M0 {-height}h70Q56 {-height * .55} 16 {-height * .42}Q34 -50 30 0H0Z"
    folds = line(
        f"M22 {-height}L8 {-height * .42}L12 0M46 {-height}Q36 {-height * .6} 12 {-height * .42}", dim(colour, 0.12), 2
    )
    return mirrored(at(-half, 0, solid(outline, colour), folds, pad(-2, -height * 0.44, 22, 8, 3, GOLD)))


def _cabana(wood, backdrop, front):
    width, height, depth = CABANA
    platform = box(width + 30, (0, CABANA_FLOOR), (-8, depth + 16), OAK)
    upper = Model(
        decal(faced(width, height * 0.36, backdrop), z=-9),
        _posts(width, height, depth, wood),
        decal(front, z=depth + 9),
    )
    return Model(floor_shadow(width + 30, (0, depth + 16)), platform, upper.moved(y=CABANA_FLOOR))


def thatch(half, rise, courses=3):
    """A hipped straw roof that stands on the origin."""

    def course(index):
        low, high = (half * (1 - 0.75 * step / courses) for step in (index, index + 1))
        count, tall = round(low / 8), rise / courses + 12
        fringe = [(low * (1 - i / count), 8 * (i % 2) + i % 3) for i in range(2 * count + 1)]
        straws = "".join(f"M{x:.0f} 0L{x * high / low:.0f} {10 - tall:.0f}" for x, _ in fringe[1:-1:2])
        body = poly([(-high, -tall), (high, -tall), *fringe], ramp(dim(STRAW, 0.18), lit(STRAW, 0.25)))
        return at(0, -index * rise / courses, body, line(straws, dim(STRAW, 0.22), 1.2))

    return [course(index) for index in range(courses)]


def thatched_cabana(backdrop):
    width, height, _ = CABANA
    roof = at(0, 8 - height, thatch(width / 2 + 36, 84))
    return _cabana(RATTAN, backdrop, [_gathered_drapes(width / 2, height, IVORY), roof])


def striped_cabana(colour, backdrop):
    width, height, _ = CABANA
    step = (width + 34) / 11

    def gore(index):
        x, hue = (index - 5.5) * step, IVORY if index % 2 else colour
        canvas = solid(f"M0 -92Q{x * .4} -34 {x} 0h{step}Q{(x + step) * .4} -34 0 -92Z", hue, rim=0.6)
        return [canvas, solid(f"M{x} 0h{step}v10a{step / 2} 14 0 0 1 {-step} 0Z", hue, rim=0.8)]

    roof = at(0, -height, map(gore, range(11)), circle(0, -96, 8, ball(GOLD)))
    return _cabana(IVORY, backdrop, [_gathered_drapes(width / 2, height, colour), roof])


def gabled_cabana(colour, backdrop):
    width, height, _ = CABANA
    half = width / 2 + 14
    eaves = f"M{-half - 10} 6L0 -88L{half + 10} 6"
    boards = line(
        "".join(f"M{-half * (1 - y / 86):.0f} {-y}H{half * (1 - y / 86):.0f}" for y in (18, 36, 54)),
        dim(colour, 0.2),
        1.6,
    )
    gable = [
        solid(f"M{-half} 8V0L0 -86L{half} 0V8Z", colour),
        boards,
        line(eaves, dim(IVORY, 0.3), 15),
        line(eaves, IVORY, 12),
    ]
    return _cabana(colour, backdrop, at(0, -height, gable, at(0, -36, starfish(CREAM, 20))))


def hammock(colour, cushion):
    sling = "M-110 -104Q0 -50 110 -104Q60 -22 0 -22T-110 -104Z"
    fringe = line("M-70 -44Q0 10 70 -44", IVORY, 10, stroke_dasharray="2 6", stroke_linecap="butt")
    ropes = line("M-160 -150L-108 -102M160 -150L108 -102", RATTAN, 4)
    return [ropes, at(-46, -58, cushion, turn=24), fringe, solid(sling, colour), line("M-92 -86Q0 -6 92 -86", IVORY, 6)]


def _pergola(wood, roof, thickness=16):
    width, height, depth = PERGOLA
    beams = [box(width + 60, (height, height + 20), (z - 8, z + 8), wood) for z in (0, depth)]
    feet = [floor_shadow((x - 10, x + 10), (depth - 10, depth + 10)) for x in (-width / 2, width / 2)]
    return Model(feet, _posts(width, height, depth, wood, thickness), beams, roof)


def _rafters(wood):
    width, height, depth = PERGOLA
    xs = range(-width // 2, width // 2 + 1, 52)
    return [box((x - 5, x + 5), (height + 20, height + 36), (-20, depth + 36), lit(wood, 0.1)) for x in xs]


def timber_pergola(wood):
    width, height, depth = PERGOLA
    braces = [
        rod([(side * width / 2, height - 70, depth), (side * (width / 2 - 70), height, depth)], 10, wood)
        for side in (-1, 1)
    ]
    return _pergola(wood, [_rafters(wood), braces])


def arcaded_pergola(colour):
    width, height, depth = PERGOLA
    half = width / 2
    spandrel = f"M{-half} 0H{half}V86Q{half - 30} 16 0 14Q{30 - half} 16 {-half} 86Z"
    piercings = [
        circle(side * (half - x), y, r, dim(colour, 0.4))
        for side in (-1, 1)
        for x, y, r in ((22, 24, 13), (56, 17, 9), (84, 13, 6))
    ]
    crest = prism("M-110 0Q-50 -10 -34 -30Q0 -64 34 -30Q50 -10 110 0Z", (depth - 8, depth + 8), colour).moved(
        y=height + 20
    )
    return _pergola(colour, [decal([solid(spandrel, colour), piercings], y=height, z=depth + 9), crest], 22)


def canopied_pergola(frame, colour):
    width, height, depth = PERGOLA
    step = (width + 60) / 5
    swag = [
        solid(f"M{-step / 2} -22h{step}v20q{-step / 2} 44 {-step} 0Z", colour),
        line(f"M{-step / 2} -2q{step / 2} 44 {step} 0", GOLD, 3),
    ]
    ceiling = box(width, (height + 20, height + 24), (0, depth), colour)
    hangings = [_gathered_drapes(width / 2 + 10, height, colour), at(0, -height, row(step, *[swag] * 5))]
    return _pergola(frame, [ceiling, decal(hangings, z=depth + 10)], 10)


def climber(ornament):
    """Grows along the top of a pergola and down its posts; `ornament` is its flower or fruit."""
    width, height, _ = PERGOLA
    half = width // 2
    crown = [(x, -height - 34 + x % 13, 15) for x in range(-half - 14, half + 30, 45)]
    stems = [(side * half + 11 * (-1) ** (y // 40), -y, 7) for side in (-1, 1) for y in range(20, height, 40)]
    leaves = [at(x, y, bush(radius, x + y, size=15)) for x, y, radius in stems + crown]
    return [leaves, [at(x + 6, y + 8, ornament) for x, y, _ in crown + stems[::2]]]


def raceme(colour):
    """A hanging cluster of blossoms or grapes."""
    berries = ((0, 40), (-4, 31), (4, 30), (-7, 20), (1, 21), (8, 18), (-9, 8), (0, 9), (9, 7))
    return [[circle(x, y, 5.6, ball(colour)) for x, y in berries], at(0, 4, leaf(18, 8, GREENS[2]), turn=70)]


def fairy_light(colour, radius=7):
    """Hangs from the origin."""
    return [
        glow(0, radius + 4, radius * 4.5, 0.9, colour),
        bulb(0, radius + 4, radius),
        circle(0, radius + 4, radius, colour, opacity=0.45),
    ]
