"""Drums, guitars, microphones and loudspeakers. Drawings stand on their origin."""

from .. import CREAM, GOLD, HUES, INK, WHITE, around, at, ball, barrel, circle, clipped, dim, edge, line, lit, mirrored
from .. import oval, pad, path, radial, ramp, rect, rimmed, row, shadow, shine, soft, solid, stroke
from ..room import Model, box, decal, floor_shadow, wall_shadow
from .finishes import BRASS, IRON, OAK, STEEL, WALNUT

BOLT = "M5 -22L-12 4H-2L-6 22L13 -6H2L9 -22Z"
CHROME = "#e2e5f0"
GUITAR_BODIES = {
    "acoustic": "M0 -40C26 -40 24 -20 19 -12C38 10 32 36 0 36S-38 10 -19 -12C-24 -20 -26 -40 0 -40Z",
    "horned": "M0 -22Q12 -18 16 -34C28 -26 18 -14 20 -6C38 22 24 36 0 36"
    "S-38 22 -20 -6C-18 -18 -30 -34 -18 -44Q-14 -22 0 -22Z",
    "arrow": "M-7 -34H7L34 36H22L0 10L-22 36H-34Z",
    "jagged": "M-6 -24L26 -42L18 -2L30 20L-36 40L-16 -4L-24 -22Z",
    "star": "M0 -38L11 -14L36 -12L18 8L25 36L0 21L-25 36L-18 8L-36 -12L-11 -14Z",
}


def _tube(outline, width=3, metal=CHROME):
    return rimmed(outline, metal, width)


def _tripod(height):
    return _tube(f"M0 {-height}V-4M-17 0L0 -26L17 0", 2.4)


def _cymbal(x, height, radius=30, tilt=0):
    plate = [oval(0, 0, radius, 5.5, ball(GOLD), **edge(GOLD, 1)), oval(0, -3, 7, 4, ball(BRASS))]
    return at(x, 0, _tripod(height), at(0, -height, plate, turn=tilt))


def _hi_hat(x):
    return [_cymbal(x, 100, 23), _cymbal(x, 107, 23)]


def _drum(radius, depth, shell):
    """Its head is centred on the origin."""
    bulge = radius * 0.3

    def hoop(y):
        return _tube(f"M{-radius} {y}a{radius} {bulge} 0 0 0 {2 * radius} 0", 2.4)

    body = f"M{-radius} 0v{depth}a{radius} {bulge} 0 0 0 {2 * radius} 0V0Z"
    lugs = row(radius * 0.6, *[pad(-1.5, bulge + 3, 3, depth - 9, 1.5, CHROME, stroke_width=0.6)] * 3)
    head = oval(0, 0, radius, bulge, ramp(WHITE, CREAM), **edge(CHROME, 1.4))
    return [solid(body, shell, barrel, rim=1), lugs, hoop(depth), head, hoop(0)]


def _floor_tom(x, shell):
    return at(x, 0, mirrored(_tube("M22 -50L28 0", 2.4)), at(0, -78, _drum(27, 50, shell)))


def _snare(x, shell):
    sticks = _tube("M-24 -90L14 -104M-12 -88L26 -98", 2, OAK)
    return at(x, 0, _tripod(70), at(0, -86, _drum(25, 17, shell)), sticks)


def _rack_toms(shell, *xs):
    return [[_tube(f"M{x / 2} -80L{x} -104"), at(x, -124 + abs(x) / 8, _drum(21, 26, shell), turn=x / 4)] for x in xs]


def _bass_drum(x, shell, emblem, head=CREAM):
    face = [
        circle(0, -7, 43, ball(shell), **edge(shell, 1.2)),
        around(10, pad(-2.5, -48, 5, 9, 2, CHROME, stroke_width=0.7)),
        circle(0, 0, 43, ball(shell), **edge(shell, 1.2)),
        circle(0, 0, 36, soft(head), **stroke(CHROME, 2.5)),
    ]
    return at(x, -43, mirrored(_tube("M30 20L48 43")), face, emblem)


def jazz_kit(shell, emblem, head=CREAM):
    cymbals = [_cymbal(-62, 146, 33, tilt=12), _hi_hat(88)]
    drums = [_floor_tom(-64, shell), _snare(58, shell), _rack_toms(shell, 14), _bass_drum(0, shell, emblem, head)]
    return [shadow(0, 0, 104, 8), cymbals, drums]


def rock_kit(shell, emblem, head=CREAM):
    cymbals = [_cymbal(-76, 166, 34, tilt=14), _cymbal(70, 174, tilt=-14), _hi_hat(106)]
    drums = [_floor_tom(-74, shell), _snare(68, shell), _rack_toms(shell, -24, 24), _bass_drum(0, shell, emblem, head)]
    return [shadow(0, 0, 122, 9), cymbals, drums]


def double_kit(shell, emblem, head=INK):
    cymbals = mirrored(_cymbal(48, 184, 26, tilt=-10), _cymbal(102, 156, tilt=-20))
    drums = [
        mirrored(_floor_tom(98, shell), _rack_toms(shell, 66, 22)),
        [_bass_drum(x, shell, emblem, head) for x in (-45, 45)],
    ]
    return [shadow(0, 0, 132, 9), cymbals, drums]


def electronic_kit(colour, emblem):
    def drum_pad(x, y, hue):
        six_sides = "M-24 0L-13 -13H13L24 0L13 13H-13Z"
        plate = [at(0, 6, solid(six_sides, hue)), path(six_sides, soft(IRON), **stroke(lit(hue, 0.2), 3))]
        return [_tube(f"M{x} {y}V-74"), at(x, y, plate, turn=x / 7)]

    pads = map(drum_pad, (-78, -28, 28, 78), (-100, -122, -122, -100), HUES)
    kick = at(0, -40, solid("M-46 0L-23 -40H23L46 0L23 40H-23Z", colour, ball), circle(0, 0, 29, soft(INK)), emblem)
    rack = [mirrored(_cymbal(92, 158, tilt=-14)), _tube("M-92 -74H92", 5)]
    return [shadow(0, 0, 112, 9), rack, list(pads), kick]


def conga_kit(*shells):
    def conga(x, height, shell):
        staves = f"M-21 {-height}C-34 {-height * .6} -20 -30 -15 -8H15C20 -30 34 {-height * .6} 21 {-height}Z"
        body = [solid(staves, shell, barrel), _tube("M-16 -12H16"), at(0, -height, _drum(23, 11, shell))]
        return at(x, 0, mirrored(_tube("M18 -40L26 0")), body)

    congas = map(conga, (-52, 52, 0), (104, 98, 116), shells)
    return [shadow(0, 0, 100, 8), _cymbal(-80, 150, tilt=12), _cymbal(82, 136, 24, tilt=-12), list(congas)]


def guitar(body, colour):
    """Upright, with the middle of its body at the origin. `body` is one of GUITAR_BODIES."""
    hole = circle(0, -10, 9, dim(WALNUT, 0.5), **stroke(CREAM, 2))
    pickups = [[pad(-8, y, 16, 5, 1, CREAM, stroke_width=0.6) for y in (-14, -4)], circle(15, 14, 2.5, GOLD)]
    return [
        solid(GUITAR_BODIES[body], colour, ball, rim=1.2),
        hole if body == "acoustic" else pickups,
        pad(-4, -104, 8, 84, 1, WALNUT, stroke_width=0.8),
        line("".join(f"M-4 {y}h8" for y in range(-98, -22, 8)), CHROME, 0.8),
        mirrored([circle(9, y, 2.2, CHROME) for y in (-120, -114, -108)]),
        pad(-7, -125, 14, 23, 4, colour, stroke_width=0.8),
        pad(-8, 6, 16, 4, 1, IRON, stroke_width=0.6),
        line("M-1.5 8V-112M1.5 8V-112", WHITE, 0.6),
    ]


def on_stands(*guitars):
    def stood(index, instrument):
        lean = 7 * (index - (len(guitars) - 1) / 2)
        return [shadow(0, 0, 32, 6), _tube("M-22 0L0 -40L22 0", 3, IRON), at(0, -48, instrument, turn=lean)]

    return row(62, *(stood(index, instrument) for index, instrument in enumerate(guitars)))


def _vocal_mic(colour):
    return [
        solid("M-2.5 14L-4.5 -8H4.5L2.5 14Z", colour, barrel, rim=1),
        circle(0, -14, 8.5, ball(CHROME), **edge(CHROME, 1)),
    ]


def _lead():
    return line("M4 -4C30 8 50 -8 34 -6S40 12 70 4", INK, 2)


def boom_microphone(colour):
    boom = at(
        0, -140, _tube("M0 26V-52"), circle(0, 0, 5, ball(IRON)), at(0, -60, _vocal_mic(colour), turn=-30), turn=-34
    )
    return [shadow(0, 0, 26, 5), _lead(), _tripod(140), boom]


def ribbon_microphone(metal):
    head = [pad(-12, -206, 24, 36, 11, metal), line("M-8 -197H8M-9 -191H9M-9 -185H9M-8 -179H8", dim(metal, 0.55), 2.2)]
    return [shadow(0, 0, 26, 5), _lead(), _tube("M0 -4V-172", 4, metal), solid("M-22 0Q0 -20 22 0Z", metal), head]


def scarfed_microphone(*silks):
    tails = ("M0 -152C-24 -130 -6 -110 -24 -78L-10 -84C0 -110 -6 -130 0 -152Z", "M0 -152C22 -134 8 -100 22 -60L8 -70Z")
    scarves = [[solid(tail, silk, rim=1) for tail, silk in zip(tails, silks)], circle(0, -152, 5, ball(silks[0]))]
    return [shadow(0, 0, 26, 5), _lead(), _tripod(176), scarves, at(0, -182, _vocal_mic(GOLD), turn=-24)]


def woofer(x, y, radius, ring=STEEL):
    cone = circle(0, 0, radius, radial(dim(IRON, 0.6), lit(IRON, 0.15)), **stroke(ring, radius / 7))
    return at(x, y, cone, circle(0, 0, radius * 0.32, ball(ring)))


def _cabinet(width, ys, colour, face):
    """`face` is centred on the front."""
    return decal(face, y=sum(ys) / 2, z=30, body=box(width, ys, 60, colour, radius=4))


def _cloth(width, height, colour):
    panel = rect(-width / 2, -height / 2, width, height, 4, soft(colour), **stroke(CREAM, 1.6))
    weave = "".join(f"M{x} -60l120 120m0 -120l-120 120" for x in range(-180, 60, 10))
    return [panel, clipped(panel, line(weave, dim(colour, 0.25), 0.9))]


def _dials(y):
    return at(0, y, pad(-38, -6, 76, 12, 2, GOLD), row(12, *[circle(0, 0, 3, INK)] * 6))


def amplifier_stack(colour, cloth):
    face = [_cloth(86, 74, cloth), at(0, 0, solid(BOLT, GOLD, rim=1), scale=0.8)]
    cabinets = [_cabinet(102, ys, colour, face) for ys in ((0, 90), (90, 180))]
    return Model(floor_shadow(102, 60), cabinets, _cabinet(92, (180, 214), colour, _dials(0)))


def speaker_tower(colour, ring):
    return Model(
        floor_shadow(108, 60),
        _cabinet(108, (0, 100), colour, woofer(0, 0, 40, ring)),
        _cabinet(84, (100, 226), colour, [woofer(0, 26, 28, ring), woofer(0, -32, 18, ring)]),
    )


def combo_pile(*colours):
    tiers = ((112, (0, 84)), (96, (84, 152)), (84, (152, 206)))

    def combo(width, ys, colour):
        tall = ys[1] - ys[0]
        return _cabinet(width, ys, colour, [at(0, 8, _cloth(width - 16, tall - 30, "#ecd2a4")), _dials(12 - tall / 2)])

    return Model(floor_shadow(112, 60), [combo(*tier, colour) for tier, colour in zip(tiers, colours)])


def box_speaker(colour, ring):
    """Like the other wall speakers, it is centred on its origin."""
    return [
        wall_shadow(-27, -42, 54, 84),
        pad(-27, -42, 54, 84, 5, colour),
        woofer(0, 14, 19, ring),
        woofer(0, -23, 10, ring),
    ]


def horn_speaker(colour):
    def horn(y, radius):
        return at(
            0,
            y,
            circle(0, 0, radius, radial(dim(colour, 0.5), lit(colour, 0.3)), **stroke(CREAM, 3)),
            circle(0, 0, 6, ball(CHROME)),
        )

    return [wall_shadow(-20, -40, 40, 84, 20), pad(-7, -46, 14, 92, 3, IRON), horn(-22, 21), horn(18, 28)]


def pod_speaker(colour, ring):
    shell = solid("M0 -44L38 -22V22L0 44L-38 22V-22Z", colour, ball)
    return [wall_shadow(-34, -34, 68, 68, 30), shell, woofer(0, 0, 25, ring), shine("M-31 -18L-6 -33", 2)]


def headphones(colour, trim=None):
    """On a stand; `trim` is drawn on either side of the band."""
    cup = [pad(12, -30, 10, 22, 5, colour), pad(8, -31, 6, 24, 3, IRON)]
    stand = [_tube("M0 -2V-44", 2.5, OAK), pad(-12, -4, 24, 4, 2, OAK)]
    return [stand, mirrored(trim), _tube("M-17 -26C-20 -54 20 -54 17 -26", 4.5, colour), mirrored(cup)]


def music_laptop(colour, picture, corner=3):
    screen = [pad(-33, -48, 66, 45, corner, colour), rect(-29, -44, 58, 36, corner - 2, soft(INK)), at(0, -26, picture)]
    return [
        screen, solid("M-33 -6H33L40 1H-40Z", colour), line("M-26 -3H26", dim(colour, 0.4), 2, stroke_dasharray="2 4")
    ]


def equaliser(*heights):
    return row(8, *(rect(-3, 15 - tall, 6, tall, 1, ramp(HUES[0], HUES[1], HUES[2])) for tall in heights))
