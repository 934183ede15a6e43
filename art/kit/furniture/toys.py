"""Toys, rockers and play tents."""

from .. import CREAM, GOLD, HEART, INK, WHITE, WOOD, around, at, ball, barrel, circle, clipped, dim, edge, halo, line
from .. import lit, mirrored, oval, pad, path, poly, ramp, rect, rimmed, shadow, shine, soft, solid, star_path, stroke
from ..room import glow

CORAL, SUN, MINT, SKY, LILAC = CANDY = ("#f77f77", "#ffcb4d", "#6fd0a8", "#62b8f0", "#b693ea")
BLUSH = "#ff9db0"


def lump(x, y, radius_x, radius_y, colour):
    """A round, stuffed part of a toy."""
    return oval(x, y, radius_x, radius_y, ball(colour), **edge(colour, 1.2))


def eye(x, y, size=2.2):
    return [circle(x, y, size, INK), circle(x - size / 3, y - size / 3, size / 3, WHITE)]


def smiling_face(spread=8):
    cheek = oval(spread + 5, 5, 3.5, 2.2, BLUSH, opacity=0.8)
    return [mirrored(eye(spread, 0), cheek), line("M-3 4Q0 8 3 4", INK, 1.3)]


def toy_star(size, colour=SUN):
    return solid(star_path(size, size * 0.55), colour, ball, rim=1.2)


def cloud(colour=WHITE):
    """About 80 wide, centred on the origin."""
    outline = "M-28 15C-46 15 -46 -8 -28 -8C-28 -26 -2 -30 5 -16C16 -25 32 -17 29 -5C45 -5 45 15 29 15Z"
    return path(outline, ramp(lit(colour, 0.5), dim(colour, 0.12)), **stroke(dim(colour, 0.3), 1.3))


def crescent(colour=SUN):
    return solid("M6 -24A24 24 0 1 0 23 10A20 20 0 0 1 6 -24Z", colour, ball)


def heart_cushion(colour=CORAL):
    return at(0, 0, solid(HEART, colour, ball, rim=0.8), scale=1.6)


def rainbow(radius, band):
    """Arches that stand on the origin."""
    radii = (radius - index * band for index in range(len(CANDY)))
    return [line(f"M{-r} 0A{r} {r} 0 0 1 {r} 0", colour, band + 0.4) for r, colour in zip(radii, CANDY)]


def plush(colour, ear, bow=CORAL):
    """A sitting soft toy with a pair of the given ear."""
    pale = lit(colour, 0.6)
    return [
        mirrored(at(17, -27, lump(0, 0, 6, 12, colour), turn=-30), ear),
        lump(0, -19, 17, 19, colour),
        oval(0, -16, 10, 12, pale),
        mirrored(lump(15, -7, 9, 8, colour), oval(16, -7, 5, 4.5, pale)),
        lump(0, -48, 18, 15, colour),
        oval(0, -43, 8, 6, pale),
        oval(0, -45.5, 2.8, 2, INK),
        line("M-3 -41Q0 -39 3 -41", INK, 1),
        mirrored(eye(8, -51, 2), solid("M0 -32L10 -37V-27Z", bow, rim=1)),
    ]


def teddy(colour="#d49a62"):
    return plush(colour, [lump(14, -61, 7, 7, colour), circle(14, -61, 3.5, lit(colour, 0.6))])


def bunny(colour="#f6e9ee"):
    return plush(colour, at(9, -73, lump(0, 0, 6, 16, colour), oval(0, 0, 2.6, 11, BLUSH), turn=10), bow=SKY)


def toy_block(colour, emblem):
    return [pad(-12, -24, 24, 24, 4, colour), at(0, -12, path(emblem, CREAM), scale=0.45)]


def block_tower():
    star = star_path(19, 9)
    return [
        at(-13, 0, toy_block(SKY, star)),
        at(13, 0, toy_block(CORAL, HEART)),
        at(0, -24, toy_block(MINT, star)),
        solid("M-15 -48L0 -68L15 -48Z", SUN),
    ]


def ring_stacker():
    rings = (pad(-22 + 3.5 * i, -10 - 9 * i, 44 - 7 * i, 10, 5, colour) for i, colour in enumerate(CANDY))
    return [rings, lump(0, -51, 6, 6, CORAL)]


def beach_ball(radius=18):
    stripes = [oval(0, 0, radius * share, radius, colour) for share, colour in ((1, SKY), (0.7, CREAM), (0.3, CORAL))]
    rim = circle(0, 0, radius, "none", **edge(SKY, 1.2))
    return at(0, -radius, stripes, circle(-5, -6, radius * 0.6, halo(WHITE, 0.8)), rim, turn=25)


def wheel(x, radius, colour):
    return [lump(x, -radius, radius, radius, colour), circle(x, -radius, radius * 0.35, CREAM)]


def toy_train():
    wagon = [pad(-20, -28, 40, 20, 3, MINT), wheel(-11, 7, CORAL), wheel(11, 7, CORAL)]
    engine = [
        solid("M16 -32L13 -50H27L24 -32Z", SUN),
        pad(-6, -35, 40, 24, 10, CORAL),
        pad(-28, -50, 26, 40, 3, SKY),
        rect(-22, -44, 14, 13, 3, CREAM),
        pad(-32, -56, 34, 8, 4, CORAL),
        wheel(-14, 11, SUN),
        wheel(10, 7, SUN),
        wheel(26, 7, SUN),
    ]
    return [
        line("M-40 -13H10", WOOD, 3),
        lump(-44, -31, 8, 8, LILAC),
        lump(-28, -32, 8, 8, SUN),
        at(-36, 0, wagon),
        at(22, 0, engine),
    ]


def toy_robot(colour="#9fb9d8"):
    return [
        mirrored(pad(3, -16, 10, 14, 2, colour), pad(2, -6, 15, 6, 3, CORAL), line("M16 -38Q27 -36 25 -22", SUN, 5)),
        pad(-17, -44, 34, 30, 6, colour),
        at(0, -29, solid(HEART, CORAL), scale=0.45),
        line("M0 -66V-74", dim(colour, 0.4), 2),
        lump(0, -76, 4, 4, CORAL),
        pad(-15, -67, 30, 22, 7, colour),
        mirrored(circle(7, -58, 4.6, CREAM), eye(7, -58)),
        line("M-5 -50H5", INK, 1.5),
    ]


def toy_rocket(colour=CORAL):
    return [
        mirrored(solid("M10 -34Q28 -22 24 0L9 -12Z", colour)),
        solid("M-10 -8Q-24 -50 0 -80Q24 -50 10 -8Z", "#f3eefa", barrel),
        solid("M-11 -61Q-7 -72 0 -80Q7 -72 11 -61Q0 -57 -11 -61Z", colour),
        circle(0, -42, 7, ball(SKY), **stroke(GOLD, 3)),
    ]


def toy_boat(colour=SKY):
    return [
        line("M0 -14V-66", WOOD, 2.5),
        solid("M3 -62Q24 -42 26 -20H3Z", CREAM),
        solid("M-3 -54L-22 -20H-3Z", CORAL),
        poly([(0, -68), (12, -64), (0, -60)], SUN),
        solid("M-30 -16H32Q26 0 16 0H-16Q-26 0 -30 -16Z", colour),
        [circle(x, -9, 2.4, CREAM) for x in (-11, 1, 13)],
    ]


def rubber_duck():
    return [
        solid("M-19 -23Q-8 -16 6 -20Q22 -16 15 -3Q0 3 -13 -3Q-20 -10 -19 -23Z", SUN, ball),
        solid("M15 -29Q28 -28 23 -24Q19 -21 14 -23Z", "#ff8a2b", rim=1),
        lump(8, -28, 10, 10, SUN),
        eye(11, -30, 1.7),
        line("M-8 -12Q-2 -5 5 -12", dim(SUN, 0.25), 1.5),
    ]


def toy_dinosaur(colour=MINT):
    spines = (at(x, y, solid("M-6 3L0 -9L6 3Z", SUN, rim=1), turn=x) for x, y in ((-26, -25), (-15, -34), (-2, -37)))
    body = "M-46 -22Q-34 -14 -26 -24Q-12 -42 8 -34Q12 -44 10 -56Q12 -72 28 -69Q44 -64 38 -55"
    body += "Q33 -51 25 -52Q28 -24 18 -14V0H7V-9H-9V0H-20V-10Q-38 -6 -46 -22Z"
    return [spines, solid(body, colour, ball), eye(26, -62)]


def hot_air_balloon(colour):
    """Hangs from the origin."""
    envelope = "M-8 50C-44 24 -26 0 0 0C26 0 44 24 8 50Z"
    return [
        mirrored(line("M7 50L5 60", dim(WOOD, 0.3), 1)),
        solid(envelope, colour, ball),
        path("M-3 50C-18 24 -10 0 0 0C10 0 18 24 3 50Z", soft(CREAM)),
        pad(-7, 59, 14, 10, 3, WOOD),
    ]


def toy_fish(colour):
    return [
        solid("M-12 0L-27 -11Q-23 0 -27 11Z", dim(colour, 0.1), rim=1),
        lump(0, 0, 18, 12, colour),
        line("M-5 -10Q0 0 -5 10M3 -10Q7 0 3 10", CREAM, 2.4),
        eye(11, -2, 1.8),
    ]


def whale(colour=SKY):
    """About 130 long, centred on the origin and facing right."""
    body = "M62 4C62 -40 0 -44 -20 -12Q-36 6 -46 -14Q-34 -22 -36 -36Q-48 -34 -52 -26Q-60 -34 -72 -30Q-68 -16 -58 -14"
    body += "C-56 20 -24 32 16 32Q62 32 62 4Z"
    return [
        solid(body, colour, ball),
        clipped(path(body, WHITE), oval(26, 34, 52, 20, lit(colour, 0.75))),
        solid("M6 10Q4 28 -10 26Q-8 14 6 10Z", dim(colour, 0.1), rim=1),
        eye(36, -4, 3.2),
        oval(30, 5, 5, 3, BLUSH),
        line("M44 7Q52 12 60 6", INK, 1.4),
    ]


def _runners(colour):
    """The curved base of a rocker, with its shadow."""
    curve = "M-66 -22Q0 12 66 -22"
    return [shadow(0, 0, 62, 7), rimmed(curve, colour, 7.5)]


def rocking_horse(coat="#fdf1e4", mane=CORAL):
    body = (
        "M-44 -14L-36 -58Q-40 -80 -16 -80H12Q18 -106 34 -118L36 -130L44 -118Q56 -112 68 -94Q68 -82 56 -85L44 -91"
        "Q42 -70 36 -58L46 -14L35 -11L20 -48H-18L-33 -11Z"
    )
    return [
        solid("M-32 -74Q-62 -84 -60 -42Q-46 -48 -36 -62Z", mane),
        [lump(x, y, 8, 8, mane) for x, y in ((10, -86), (14, -97), (21, -108), (30, -117))],
        solid(body, coat),
        solid("M-18 -82H10Q12 -58 -4 -58Q-20 -58 -18 -82Z", SKY),
        at(-4, -70, toy_star(6)),
        line("M58 -106L51 -89Q30 -78 12 -80", dim(mane, 0.2), 2),
        eye(47, -106, 2.6),
        _runners(WOOD),
    ]


def rocking_whale(colour=SKY):
    spout = mirrored(line("M0 0Q0 -20 12 -17", SUN, 5))
    struts = mirrored(pad(22, -30, 10, 22, 2, CREAM))
    return [struts, at(26, -84, spout), at(0, -56, whale(colour)), pad(-38, -72, 30, 10, 5, CORAL), _runners(CREAM)]


def rocking_plane(colour=CORAL):
    return [
        mirrored(line("M18 -42L32 -12", dim(WOOD, 0.2), 7)),
        solid("M-64 -64L-68 -100Q-50 -102 -40 -70Z", SUN),
        path("M14 -78Q16 -102 36 -78Z", lit(SKY, 0.5), **edge(SKY, 1.5)),
        pad(-26, -94, 12, 26, 5, SKY),
        solid("M-66 -70Q-40 -74 -18 -78Q-2 -64 14 -80Q62 -82 62 -58Q62 -34 10 -36Q-40 -38 -66 -70Z", colour, ball),
        pad(-20, -56, 56, 11, 5.5, SUN),
        at(-38, -61, toy_star(7, CREAM)),
        at(66, -58, around(2, lump(0, -16, 4.5, 15, CREAM)), lump(0, 0, 6, 6, SKY), turn=8),
        _runners(WOOD),
    ]


def bunting(width, sag, count, size=9):
    """A string of flags between (-width / 2, 0) and (width / 2, 0)."""

    def flag(index):
        across = (index + 0.5) / count * 2 - 1
        cloth = solid(f"M{-size} 0H{size}L0 {size * 2}Z", CANDY[index % len(CANDY)], rim=1)
        return at(across * width / 2, sag * (1 - across**2), cloth, turn=-across * 200 * sag / width)

    return [line(f"M{-width / 2} 0Q0 {sag * 2} {width / 2} 0", dim(CREAM, 0.35), 1.5), map(flag, range(count))]


def _den(doorway, colour):
    """The lit inside of a tent, with a cushion, seen through its doorway."""
    inside = [
        path(doorway, dim(colour, 0.55)),
        glow(0, -30, 60),
        lump(-12, -14, 22, 15, LILAC),
        lump(16, -9, 22, 11, SUN),
    ]
    return clipped(path(doorway, WHITE), inside)


def teepee(cloth=CREAM, trim=CORAL):
    cone = "M-9 -176H9L86 -4Q0 8 -86 -4Z"
    zigzag = "M-96 -30" + "l8 -10l8 10" * 12
    pattern = [line(zigzag, trim, 5), at(0, 13, line(zigzag, MINT, 4)), rect(-40, -150, 80, 9, 0, MINT)]
    return [
        shadow(0, 0, 96, 11),
        [line(f"M{-x} -160L{x * 2} -214", WOOD, 5) for x in (-8, 1, 8)],
        solid(cone, cloth, barrel),
        clipped(path(cone, WHITE), pattern),
        _den("M0 -122Q-12 -50 -40 1H40Q12 -50 0 -122Z", trim),
        mirrored(solid("M0 -122Q12 -50 40 1L50 -42Q20 -66 0 -122Z", trim)),
        at(0, -128, bunting(62, 8, 5, size=5)),
        line("M-10 -177H10", trim, 5),
    ]


def castle_tent(cloth=LILAC, trim=CREAM):
    wall, roof = "M-66 -112H66L72 -4Q0 8 -72 -4Z", "M0 -188Q24 -134 78 -112H-78Q-24 -134 0 -188Z"
    rays = (poly([(0, -190), (x, -110), (x + 22, -110)], trim, opacity=0.85) for x in (-56, -11, 34))
    return [
        shadow(0, 0, 86, 11),
        solid(wall, cloth, barrel),
        mirrored(at(54, -76, toy_star(8)), at(58, -34, toy_star(5))),
        _den("M-38 2V-54Q-34 -88 0 -98Q34 -88 38 -54V2Z", cloth),
        mirrored(solid("M0 -100Q10 -56 36 -42L30 2H44V-60Q38 -94 0 -100Z", trim), line("M34 -42H45", GOLD, 4)),
        line("M0 -184V-216", GOLD, 3),
        solid("M1 -216L30 -208L1 -199Z", CORAL),
        [lump(x, -111, 11, 10, SUN) for x in range(-66, 67, 22)],
        solid(roof, cloth),
        clipped(path(roof, WHITE), rays),
    ]


def cottage_tent(cloth=MINT, roof=CORAL):
    window = [circle(0, 0, 14, soft("#ffe9a8"), **stroke(CREAM, 4)), line("M-13 0H13M0 -13V13", CREAM, 2.5)]
    fence = (solid(f"M{x} 1V-32l5 -7l5 7V1Z", CREAM, rim=1) for x in (40, 53, 66))
    eaves = "M-86 -104L0 -184L86 -104"
    return [
        shadow(0, 0, 90, 11),
        pad(38, -180, 20, 46, 2, SUN),
        solid("M-74 0V-112L0 -180L74 -112V0Z", cloth),
        [line(f"M-72 {y}H72", dim(cloth, 0.15), 1.5) for y in range(-108, 0, 18)],
        path("M-35 0V-62A35 35 0 0 1 35 -62V0Z", CREAM, **edge(CREAM, 1.2)),
        _den("M-29 0V-62A29 29 0 0 1 29 -62V0Z", cloth),
        at(0, -130, window),
        mirrored(fence, at(55, -72, window, scale=0.75)),
        line(eaves, dim(roof, 0.45), 19),
        line(eaves, roof, 16),
        shine("M-80 -113L-4 -184", 3, 0.5),
    ]
