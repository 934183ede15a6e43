"""Lamps and mobiles for children."""

from .. import CREAM, WOOD, around, at, ball, barrel, dim, line, lit, mirrored, oval, pad, shine, solid
from ..room import glow
from .lamps import bulb, hanging
from .toys import CANDY, CORAL, LILAC, MINT, SKY, SUN, bunny, cloud, crescent, lump, rainbow, smiling_face, toy_rocket
from .toys import toy_star


def lit_up(y, radius, *parts):
    """The parts inside a pool of lamplight centred `y` below the origin."""
    return [glow(0, y, radius), parts]


def toadstool_lamp():
    spots = (oval(x, y, size, size * 0.8, CREAM) for x, y, size in ((-14, -40, 4.5), (2, -50, 5), (15, -38, 4)))
    stalk = [solid("M-8 -32H8Q15 -4 10 0H-10Q-15 -4 -8 -32Z", CREAM, barrel), pad(-4, -14, 8, 14, 4, SUN)]
    return lit_up(-30, 50, stalk, solid("M-27 -32C-26 -68 26 -68 27 -32Q0 -24 -27 -32Z", CORAL, ball), spots)


def bunny_lamp():
    return lit_up(-34, 50, pad(-19, -6, 38, 6, 3, WOOD), at(0, -5, bunny("#fff6dc"), scale=0.72))


def rocket_lamp():
    return lit_up(-34, 50, pad(-20, -5, 40, 5, 2.5, LILAC), at(0, -4, toy_rocket(SKY), scale=0.8))


def scalloped_lamp(shade=MINT):
    beads = (lump(0, y, size, size, colour) for y, size, colour in ((-9, 9, CORAL), (-23, 6.5, SUN), (-33, 4.5, SKY)))
    outline = "M-13 -66H13L24 -40" + "a6 5 0 0 1 -12 0" * 4 + "Z"
    return lit_up(-44, 50, beads, solid(outline, lit(shade, 0.3), barrel), at(0, -52, toy_star(7, CREAM)))


def lighthouse_lamp():
    tower = [solid("M-9 -42H9L15 0H-15Z", CREAM, barrel), line("M-9 -30H9M-11 -12H11", CORAL, 7, stroke_linecap="butt")]
    lantern = [pad(-7, -56, 14, 14, 1, "#fff0a8"), pad(-13, -44, 26, 4, 2, SKY), solid("M-12 -55L0 -68L12 -55Z", CORAL)]
    return lit_up(-48, 48, tower, lantern)


def crescent_lamp():
    return lit_up(-34, 50, at(2, -36, crescent("#ffe58f")), at(0, -9, cloud(), scale=0.58), at(13, -47, toy_star(7)))


def cloud_sconce():
    drops = ([line(f"M{x} 8V{y}", CREAM, 1), lump(x, y, 3, 4, SKY)] for x, y in ((-14, 22), (0, 30), (14, 23)))
    return lit_up(0, 56, drops, at(0, 0, cloud("#fffdf2"), smiling_face(), scale=0.78))


def sun_sconce():
    rays = around(10, solid("M-6 -17L0 -30L6 -17Z", "#ffa94d", rim=1))
    return lit_up(0, 56, rays, lump(0, 0, 19, 19, "#ffe07a"), at(0, -1, smiling_face(7)))


def star_sconce():
    return lit_up(0, 56, toy_star(29, "#ffe58f"), at(0, 0, smiling_face(6)))


def moon_sconce():
    return lit_up(0, 56, crescent("#fff0b8"), line("M-17 2q3 4 7 0", dim(SUN, 0.6), 1.5), at(14, -9, toy_star(8)))


def rainbow_sconce():
    return lit_up(0, 56, at(0, 10, rainbow(27, 4), mirrored(at(19, 2, cloud(), scale=0.34))))


def flower_sconce():
    leaves = [line("M0 10V38", MINT, 3), mirrored(at(8, 30, lump(0, 0, 8, 4, MINT), turn=-30))]
    return lit_up(0, 56, leaves, around(6, lump(0, -15, 9, 11, "#ffb9cc")), lump(0, 0, 10, 10, "#fff0a8"))


def mobile(charms, drop=50):
    """Five drawings that hang on threads from a wooden bow."""
    threads = ((-52, 12, 44), (-27, 3, 78), (0, 0, 40), (27, 3, 86), (52, 12, 50))
    hung = (
        [line(f"M{x} {top}V{y}", dim(CREAM, 0.3), 1), at(x, y, charm)] for (x, top, y), charm in zip(threads, charms)
    )
    return hanging(drop, hung, line("M-56 14Q0 -14 56 14", WOOD, 4), metal=WOOD)


def paper_lantern(radius, colour):
    ribs = shine("M-15 -12Q0 -10 15 -12M-19 -4Q0 0 19 -4M-19 4Q0 9 19 4M-15 12Q0 17 15 12", 1)
    return at(0, 0, lit_up(0, 44, lump(0, 0, 20, 20, lit(colour, 0.35)), ribs), scale=radius / 20)


def _from_batten(lamps):
    """Hangs each `(x, drop, drawing)` from a batten on the ceiling."""
    hung = ([line(f"M{x} 0V{drop}", dim(CREAM, 0.3), 1.5), at(x, drop, lamp)] for x, drop, lamp in lamps)
    return [hung, pad(-74, 0, 148, 7, 3, WOOD)]


def lantern_cluster():
    places = ((-62, 46, 19), (-32, 76, 23), (0, 40, 20), (32, 80, 19), (62, 50, 22))
    return _from_batten((x, y, paper_lantern(size, colour)) for (x, y, size), colour in zip(places, CANDY))


def cloud_cluster():
    def lamp(scale):
        return at(0, 0, lit_up(8, 62, cloud("#fffdf2"), smiling_face()), scale=scale)

    star = toy_star(10)
    return _from_batten([(-46, 88, star), (44, 84, star), (-60, 44, lamp(0.7)), (62, 42, lamp(0.65)), (0, 66, lamp(1))])


def plane_light(colour=CORAL):
    """A biplane seen from the nose, with a lamp under each wing."""
    half = [line("M34 -20V14M62 -20V14", WOOD, 3), glow(50, 25, 48), bulb(50, 25, 10)]
    wings = [pad(-80, -26, 160, 10, 5, SUN), pad(-72, 9, 144, 10, 5, SUN)]
    nose = [lump(0, 2, 23, 23, colour), at(0, 2, around(3, lump(0, -16, 5, 15, CREAM)), lump(0, 0, 7, 7, SKY), turn=20)]
    return hanging(60, mirrored(half), wings, nose, metal=WOOD)
