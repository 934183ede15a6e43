"""The parts of the level backgrounds. Things that stand have their origin at their foot."""

import math

from kit import CREAM, GOLD, INK, ORANGE, PINK, RED, SHADE, WHITE, WOOD, around, at, ball, barrel, blur, centred, circle
from kit import clipped, dim, edge, halo, line, lit, mirrored, mix, oval, pad, path, radial, ramp, ramp_between, rect
from kit import soft, stroke, through
from pictures.level.style import FOLIAGE, bead, daisy, eye, leaf

VIEW = centred(1720, 960)
LEFT, TOP, RIGHT, BOTTOM = -860, -480, 860, 480

BARK = "#96603f"
SNOW = "#f6faff"
DAYLIGHT = "#9fdcf5"
WINDOW_LIGHT = "#ffdf80"


def sky(*colours):
    return rect(*VIEW, 0, ramp(*colours))


def sun(x, y, radius, colour="#fff6c9"):
    return [circle(x, y, radius * 6, halo(colour, 0.75)), circle(x, y, radius, ramp(WHITE, colour))]


def cloud(x, y, scale, top=WHITE, belly="#d9e9fb"):
    puffs = ((-95, 0, 26), (-52, -18, 42), (4, -34, 54), (60, -12, 38), (102, 2, 24))
    outline = [[circle(*puff, WHITE) for puff in puffs], rect(-100, 0, 205, 26, 10, WHITE)]
    light = (circle(cx - 4, cy - 9, radius, top, filter=blur(5)) for cx, cy, radius in puffs)
    return at(x, y, clipped(outline, rect(-130, -95, 265, 125, 0, belly), light), scale=scale, opacity=0.92)


def scatter(chance, count, top, bottom):
    """Points over the whole width, the farthest first."""
    points = ((chance.uniform(LEFT, RIGHT), chance.uniform(top, bottom)) for _ in range(count))
    return sorted(points, key=lambda point: point[1])


class Ridge:
    """A rolling skyline, on which things can be stood."""

    def __init__(self, level, swell, wavelength, phase=0):
        self._level, self._swell, self._wavelength, self._phase = level, swell, wavelength, phase

    def y(self, x):
        angle = x / self._wavelength * math.tau + self._phase
        return self._level + self._swell * (math.sin(angle) + 0.3 * math.sin(angle * 2.3 + 1))

    def crest(self):
        return through(((x, self.y(x)) for x in range(LEFT - 20, RIGHT + 21, 10)), closed=False)

    def land(self, top, bottom, depth=220):
        fill = ramp_between((0, self._level - self._swell), (0, self._level + depth), top, bottom)
        return [path(f"{self.crest()}V{BOTTOM}H{LEFT}Z", fill), line(self.crest(), lit(top, 0.35), 3, opacity=0.7)]

    def stand(self, x, thing, scale=1):
        return at(x, self.y(x) + 14 * scale, thing, scale=scale)

    def wood(self, chance, count, trees, scale):
        places = (chance.uniform(LEFT, RIGHT) for _ in range(count))
        return [self.stand(x, chance.choice(trees), scale * chance.uniform(0.7, 1.2)) for x in places]


def mountain(x, y, scale, rock):
    outline = "M-330 0L-170 -150L-130 -135L-14 -272Q0 -286 14 -272L120 -150L160 -165L340 0Z"
    faces = [
        path("M-200 -300H200L96 -176L58 -196L30 -158L-8 -198L-48 -164L-62 -196L-104 -166Z", SNOW),
        path("M0 -290L-14 -210L34 -140L6 -80L70 0H350V-290Z", dim(rock, 0.5), opacity=0.22),
    ]
    return at(x, y, path(outline, ramp(rock, lit(rock, 0.55))), clipped(path(outline, WHITE), faces), scale=scale)


def foliage(clumps, colour):
    """Clumps (x, y, radius) of leaves, each with a scalloped rim and a sunlit side."""

    def clump(radius, fill):
        return [circle(0, 0, radius * 0.85, fill), around(9, circle(0, -radius * 0.72, radius * 0.34, fill))]

    return [
        at(
            x,
            y,
            clump(radius, dim(colour, 0.24)),
            at(-radius * 0.07, -radius * 0.12, clump(radius * 0.88, colour), turn=x),
            at(-radius * 0.2, -radius * 0.32, clump(radius * 0.52, mix(colour, "#fff6b8", 0.24)), turn=y),
        )
        for x, y, radius in clumps
    ]


def tree(colour, fruit=None):
    crown = ((0, -215, 58), (-58, -178, 52), (58, -180, 52), (-78, -128, 42), (78, -130, 42), (0, -146, 58))
    fruits = ((-70, -170), (-24, -222), (34, -196), (76, -140), (10, -130), (-52, -118), (-18, -168))
    return [
        oval(10, 0, 90, 14, halo(SHADE, 0.55)),
        path("M-24 2Q-9 -20 -11 -70L-44 -120H-26L0 -88L24 -120H42L12 -68Q10 -20 26 2Q0 8 -24 2Z", barrel(BARK)),
        foliage(crown, colour),
        fruit and [at(x, y, fruit) for x, y in fruits],
    ]


def bush(colour, blossom=None):
    blooms = ((-58, -26), (-26, -52), (8, -66), (22, -32), (58, -34), (-14, -18))
    return [
        oval(0, 6, 105, 16, halo(SHADE, 0.55)),
        foliage(((0, -44, 44), (-50, -24, 34), (50, -24, 34), (0, -18, 30)), colour),
        blossom and [daisy(x, y, 0.85, petals=blossom) for x, y in blooms],
    ]


def fir(colour, snowy=False):
    bough = "M0 -90Q26 -36 70 -4Q52 8 36 0Q18 14 0 4Q-18 14 -36 0Q-52 8 -70 -4Q-26 -36 0 -90Z"
    snow = "M0 -92Q22 -46 52 -19Q36 -10 26 -22Q14 -4 0 -18Q-14 -4 -26 -22Q-36 -10 -52 -19Q-22 -46 0 -92Z"
    tier = [
        path(bough, ramp(lit(colour, 0.2), dim(colour, 0.3), across=True)),
        snowy and path(snow, ramp(WHITE, "#c9d8f5", across=True)),
    ]
    return [
        oval(8, 0, 70, 11, halo(SHADE, 0.4)),
        rect(-9, -34, 18, 36, 3, barrel(BARK)),
        [at(0, y, tier, scale=scale) for y, scale in ((-28, 1), (-76, 0.82), (-120, 0.62), (-156, 0.42))],
    ]


def palm():
    frond = path(
        "M0 0C40 -56 130 -50 170 22L140 0L136 16L112 -8L104 10L84 -12L72 6L56 -12Q26 -12 0 0Z",
        ramp("#7fd66a", "#23915c"),
    )
    fan = [at(0, 0, frond, turn=turn, scale=scale) for turn, scale in ((-52, 0.8), (-14, 1), (26, 0.85))]
    trunk = "M0 0Q-6 -190 50 -340"
    return [
        oval(40, 0, 120, 16, halo(SHADE, 0.4)),
        line(trunk, "#c9925a", 26),
        line(trunk, "#a06c48", 26, stroke_dasharray="5 22", stroke_linecap="butt"),
        at(-6, 0, line(trunk, CREAM, 6, opacity=0.3)),
        at(50, -345, mirrored(fan), [circle(x, y, 14, ball(BARK)) for x, y in ((-14, 10), (14, 12), (0, 22))]),
    ]


def window(x, y, glass):
    return at(x, y, rect(-11, -15, 22, 30, 4, soft(glass), **stroke(CREAM, 3)), line("M0 -14V14M-10 0H10", CREAM, 1.6))


def house(wall, roof, storeys=1, glass=DAYLIGHT):
    """A gabled house, 120 wide."""
    height = 26 + storeys * 50
    gable = f"M-68 {6 - height}L0 {-height - 54}L68 {6 - height}"
    return [
        oval(10, 0, 100, 13, halo(SHADE, 0.6)),
        rect(26, -height - 56, 17, 44, 2, barrel(dim(wall, 0.25))),
        path(f"M-58 0V{-height}L0 {-height - 50}L58 {-height}V0Z", ramp(lit(wall, 0.2), dim(wall, 0.16))),
        at(0, 8, line(gable, SHADE, 12, opacity=0.15)),
        line(gable, soft(roof), 15),
        circle(0, -height - 12, 9, soft(glass), **stroke(CREAM, 3)),
        [window(x, -40 - storey * 50, glass) for storey in range(storeys) for x in (-35, 0, 35) if x or storey],
        path("M-13 0V-36A13 13 0 0 1 13 -36V0Z", soft(BARK), **stroke(CREAM, 2.5)),
        mirrored(rect(21, -23, 28, 7, 3, soft(FOLIAGE)), [circle(x, -24, 3, PINK) for x in (26, 35, 44)]),
    ]


def windmill():
    sail = [
        rect(3, -135, 30, 105, 2, soft(CREAM), **stroke(BARK, 2)),
        line("M18 -135V-30M3 -109H33M3 -83H33M3 -57H33", WOOD, 1.5),
        line("M0 0V-140", BARK, 5),
    ]
    return [
        oval(10, 0, 86, 13, halo(SHADE, 0.6)),
        path("M-46 0L-28 -200H28L46 0Z", barrel("#f7e3c8")),
        path("M-38 -198Q-20 -240 0 -252Q20 -240 38 -198Z", barrel("#e0695f")),
        path("M-13 0V-30A13 13 0 0 1 13 -30V0Z", soft(BARK)),
        window(0, -100, DAYLIGHT),
        at(0, -196, around(4, sail), bead(0, 0, 9, GOLD), turn=24),
    ]


def lighthouse():
    shaft = "M-42 0L-25 -200H25L42 0Z"
    return [
        path(shaft, barrel(CREAM)),
        clipped(path(shaft, WHITE), [rect(-42, y, 84, 36, 0, barrel(RED)) for y in (-170, -100, -30)]),
        circle(0, -222, 70, halo(WINDOW_LIGHT)),
        rect(-18, -240, 36, 40, 2, barrel(WINDOW_LIGHT), **stroke(CREAM, 3)),
        pad(-35, -206, 70, 9, 3, "#5c6fae"),
        path("M-28 -238L0 -268L28 -238Z", barrel(RED)),
    ]


def sailboat(colour):
    return [
        oval(0, 4, 62, 6, WHITE, opacity=0.5),
        path("M3 -122Q50 -70 50 -26H3Z", soft(WHITE)),
        path("M-3 -104Q-20 -60 -44 -26H-3Z", soft(colour)),
        line("M0 -126V-18", BARK, 3),
        path("M-52 -19H56Q46 4 28 4H-32Q-46 2 -52 -19Z", soft("#d9655a")),
    ]


def parasol(colour):
    canopy = "M-110 -128Q0 -250 110 -128" + "q-22 -13 -44 0" * 5 + "Z"
    stripes = mirrored(path("M0 -192Q20 -170 22 -120H68Q50 -180 0 -192Z", soft(CREAM)))
    shelter = [line("M0 0V-198", CREAM, 5), path(canopy, soft(colour)), clipped(path(canopy, WHITE), stripes)]
    return [oval(0, 0, 130, 20, halo(SHADE, 0.45)), at(0, 0, shelter, turn=-9)]


def hot_air_balloon(colour):
    envelope = "M-14 46C-90 -10 -50 -72 0 -72C50 -72 90 -10 14 46Z"
    gores = mirrored(path("M0 -72C22 -60 22 0 4 46H9C54 -10 40 -66 0 -72Z", CREAM, opacity=0.85))
    basket = [line("M-13 46L-9 64M13 46L9 64", BARK, 1.5), pad(-11, 62, 22, 16, 4, WOOD)]
    return [basket, path(envelope, ball(colour)), gores]


def fence(posts):
    picket = path("M-9 0V-62L0 -74L9 -62V0Z", ramp(CREAM, dim(CREAM, 0.2)))
    rails = (rect(-16, y, posts * 32, 9, 2, dim(CREAM, 0.22)) for y in (-52, -24))
    return [rails, [at(post * 32, 0, picket) for post in range(posts)]]


def street_lamp():
    iron = "#4b3a72"
    return [
        circle(0, -232, 120, halo(WINDOW_LIGHT, 0.8)),
        path("M-16 0L-5 -40V-206H5V-40L16 0Z", barrel(iron)),
        path("M-13 -206L-21 -252H21L13 -206Z", ramp(WHITE, WINDOW_LIGHT), **stroke(iron, 3.5)),
        path("M-28 -251L0 -276L28 -251Z", soft(iron)),
    ]


def garland(start, end, ornaments):
    """Ornaments hung evenly along a sagging cord."""
    (x0, y0), (x1, y1) = start, end

    def along(share):
        return x0 + (x1 - x0) * share, y0 + (y1 - y0) * share + 280 * share * (1 - share)

    cord = line(through((along(step / 30) for step in range(31)), closed=False), "#6b4a6e", 2.2)
    return [cord, [at(*along((i + 0.5) / len(ornaments)), ornament) for i, ornament in enumerate(ornaments)]]


def lantern(colour):
    paper = [oval(0, 24, 19, 21, radial("#fff8d8", colour)), oval(0, 24, 9, 21, "none", **stroke(colour, 1))]
    return [circle(0, 24, 62, halo(colour, 0.65)), paper, [rect(-8, y, 16, 5, 2, BARK) for y in (0, 43)]]


def tuft(colour):
    return path("M-9 0Q-10 -10 -16 -16Q-6 -13 -3 -4Q-3 -16 2 -24Q5 -14 4 -4Q8 -13 16 -15Q10 -8 9 0Z", colour)


def wild_flower(colour):
    return [line("M0 0Q-3 -12 0 -24", "#2f8f55", 2), leaf(0, -2, 50, 0.45), daisy(0, -26, 1, petals=colour)]


def strewn(chance, count, top, things):
    """Small things over the foreground, larger the nearer they are."""
    return [
        at(x, y, chance.choice(things), scale=0.55 + 0.9 * (y - top) / (BOTTOM - top))
        for x, y in scatter(chance, count, top, BOTTOM)
    ]


def ripples(chance, count, top, bottom):
    return [
        line(f"M{x:.0f} {y:.0f}h{chance.randint(14, 70)}", WHITE, 2.5, opacity=chance.uniform(0.15, 0.5))
        for x, y in scatter(chance, count, top, bottom)
    ]


def pumpkin():
    lobes = (oval(x, -26, 22, 27, ball(ORANGE), **edge(ORANGE, 1)) for x in (-20, 20, 0))
    return [oval(0, 0, 56, 10, halo(SHADE, 0.6)), line("M0 -50Q0 -62 8 -65", "#5f8a3c", 7), lobes]


def toadstool():
    spots = (circle(x, y, 4, CREAM) for x, y in ((-14, -33), (2, -42), (15, -32)))
    return [rect(-7, -28, 14, 28, 6, barrel(CREAM)), path("M-28 -24C-26 -58 26 -58 28 -24Z", ball(RED)), spots]


def snowman():
    snowball = radial(WHITE, WHITE, "#b9c9ee", centre=(0.35, 0.3), radius=0.8)
    return [
        oval(8, 0, 70, 12, halo(SHADE, 0.35)),
        mirrored(line("M34 -62L70 -88M58 -80L60 -96", BARK, 4)),
        [circle(0, -42, 46, snowball), circle(0, -108, 32, snowball)],
        line("M-25 -83Q0 -70 25 -83M16 -78L22 -52", RED, 11),
        [eye(-11, -114), eye(11, -114), circle(0, -54, 4, INK), circle(0, -36, 4, INK)],
        path("M-2 -109L24 -102L-2 -99Z", soft(ORANGE)),
        [pad(-21, -168, 42, 36, 4, "#5c4a96"), pad(-32, -138, 64, 8, 4, "#5c4a96")],
    ]


def cactus():
    green = "#4fae74"
    arms = line("M0 -56H-26Q-42 -56 -42 -72V-108M0 -82H26Q42 -82 42 -98V-128", dim(green, 0.12), 22)
    stem = [rect(-18, -178, 36, 182, 18, barrel(green)), line("M-6 -164V-6M7 -164V-6", dim(green, 0.2), 1.6)]
    return [oval(14, 2, 70, 10, halo(SHADE, 0.5)), arms, stem, daisy(5, -178, 1.2, petals=PINK)]


def mesa(colour):
    outline = "M-210 0Q-140 -40 -124 -110L-112 -206L-40 -214L-30 -184H4L12 -224L96 -216L116 -110Q136 -40 214 0Z"
    strata = [line(f"M-220 {y}Q0 {y + 16} 220 {y - 6}", lit(colour, 0.3), 9, opacity=0.55) for y in (-168, -128, -74)]
    shade = path("M56 -230L62 -110L100 0H220V-230Z", SHADE, opacity=0.16)
    return [path(outline, ramp(colour, lit(colour, 0.3))), clipped(path(outline, WHITE), strata, shade)]
