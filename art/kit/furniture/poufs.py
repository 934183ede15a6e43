"""Low, soft seats: poufs, ottomans, benches and bean bags."""

from .. import CREAM, GOLD, INK, WHITE, WOOD, at, ball, barrel, circle, clipped, dim, edge, line, lit, mirrored, oval
from .. import pad, path, polar, poly, rect, rimmed, shadow, shine, soft, solid, star_path


def _drum(radius, top, bottom, colour):
    side = f"M{-radius} {top}V{bottom}A{radius} 9 0 0 0 {radius} {bottom}V{top}Z"
    return [solid(side, colour, barrel), oval(0, top, radius, 10, soft(lit(colour, 0.2)), **edge(colour, 1.2))]


def knitted_pouf(colour):
    ribs = (
        line(f"M{x / 5} -46C{x * 1.3} -46 {x * 1.3} -2 {x / 2} 0", dim(colour, 0.25), 5, stroke_dasharray="1 6.5")
        for x in range(-32, 33, 8)
    )
    body = "M0 -49C52 -49 52 2 0 2C-52 2 -52 -49 0 -49Z"
    return [shadow(0, 0, 42, 7), solid(body, colour, ball), clipped(path(body, WHITE), ribs)]


def fringed_pouf(colour, fringe=GOLD):
    tassels = (line(f"M{x} {-13 - x * x / 140}v17", fringe, 2.2) for x in range(-32, 33, 4))
    braid = line("M-34 -22A34 9 0 0 0 34 -22", dim(fringe, 0.2), 4)
    return [shadow(0, 0, 42, 7), _drum(34, -50, -6, colour), tassels, braid, oval(0, -50, 4, 2, dim(colour, 0.3))]


def stitched_pouf(colour, thread=CREAM):
    arches = (line(f"M{x - 9} -6V-18Q{x} -34 {x + 9} -18V-6", thread, 1.6) for x in (-30, -10, 10, 30))
    return [
        shadow(0, 0, 48, 7),
        solid("M-38 -36Q-52 -18 -38 -3Q0 8 38 -3Q52 -18 38 -36Z", colour, ball),
        arches,
        oval(0, -37, 39, 10, soft(lit(colour, 0.15)), **edge(colour, 1.2)),
        at(0, -37, path(star_path(28, 13, points=8), thread), scale=(1, 0.25)),
    ]


def _seat_pad(half, top, thickness, colour):
    """An upholstered slab whose top face shows."""
    face = f"M{-half} {top + 5}L{12 - half} {top - 11}H{half - 12}L{half} {top + 5}Z"
    return [solid(face, lit(colour, 0.22)), pad(-half, top, half * 2, thickness, 7, colour)]


def _buttons(half, y, colour):
    dimple = [line("M-8 -6L8 6M8 -6L-8 6", dim(colour, 0.18), 1.2), circle(0, 0, 2.2, dim(colour, 0.4))]
    count = round(half / 14)
    return [at((i + 0.5) * 2 * half / count - half, y, dimple) for i in range(count)]


def tufted_bench(colour, width=180, feet=GOLD):
    half = width / 2
    leg = solid(
        f"M{half - 22} -34H{half - 6}Q{half} -20 {half - 9} -8L{half - 5} 0H{half - 13}Q{half - 12} -20 "
        f"{half - 22} -34Z",
        feet,
    )
    return [
        shadow(0, -2, half + 6, 8),
        mirrored(leg),
        _seat_pad(half, -54, 24, colour),
        _buttons(half - 6, -42, colour),
    ]


def scroll_bench(colour, width=180, frame=WOOD):
    """A bench with a rolled arm at each end."""
    half = width / 2
    side = [
        solid(f"M{half - 26} -30H{half - 14}L{half - 10} 0H{half - 16}Z", frame),
        pad(half - 20, -66, 17, 38, 6, colour),
        circle(half - 8, -66, 12, ball(colour), **edge(colour, 1.5)),
        circle(half - 8, -66, 4, GOLD),
    ]
    stripes = (rect(x, -47, 5, 18, 0, lit(colour, 0.6)) for x in range(round(24 - half), round(half - 20), 14))
    seat = [_seat_pad(half - 12, -48, 20, colour), stripes]
    return [shadow(0, -2, half, 8), seat, mirrored(side), pad(6 - half, -31, width - 12, 7, 3, frame)]


def basket_bench(colour, width=180, frame=WOOD, wicker="#e6c48f"):
    half, bay = width / 2, (width - 12) / 3
    weave = [line(f"M4 {y}H{bay - 10}", dim(wicker, 0.22), 2, stroke_dasharray="5 4") for y in (-26, -20, -14)]
    basket = [pad(0, -36, bay - 6, 27, 4, wicker), weave, rect(bay / 2 - 11, -33, 16, 4, 2, dim(wicker, 0.5))]
    return [
        shadow(0, 0, half + 6, 8),
        pad(-half, -44, width, 44, 3, frame),
        rect(6 - half, -39, width - 12, 31, 2, dim(frame, 0.5)),
        [at(9 - half + i * bay, 0, basket) for i in range(3)],
        _seat_pad(half + 1, -56, 13, colour),
    ]


def round_ottoman(colour, base=GOLD):
    channels = (line(f"M{x} {-43 - x * x / 330}v30", dim(colour, 0.25), 1.5) for x in (-48, -36, -19, 0, 19, 36, 48))
    dimples = (
        oval(x, y, 2.6, 1.3, dim(colour, 0.35))
        for x, y in ((0, -54), (-28, -54), (28, -54), (-14, -50), (14, -50), (-14, -58), (14, -58))
    )
    return [shadow(0, 0, 62, 9), _drum(50, -18, -5, base), _drum(55, -54, -17, colour), channels, dimples]


def cross_leg_ottoman(colour, frame=GOLD):
    leg = "M-40 -38C-40 -14 40 -26 42 -2"
    throw = [solid("M6 -65H34L42 -50V-20H12V-50Z", CREAM), line("M13 -28H41M13 -33H41", colour, 2)]
    legs = mirrored(rimmed(leg, frame, 5.5))
    return [shadow(0, -2, 56, 8), legs, _seat_pad(54, -54, 19, colour), throw]


def bean_bag(colour, decoration=None):
    """A slumped pear with a hollow to sit in."""
    body = "M-6 -96C30 -98 40 -66 56 -44C76 -14 54 4 0 4C-54 4 -76 -14 -58 -44C-46 -64 -38 -94 -6 -96Z"
    return [
        shadow(0, 0, 70, 9),
        solid(body, colour, ball),
        clipped(path(body, WHITE), decoration),
        oval(0, -40, 36, 13, dim(colour, 0.4), opacity=0.35),
        line("M-42 -42Q0 -14 42 -42", lit(colour, 0.35), 3),
        line("M-6 -94Q-26 -70 -34 -50M-2 -94Q20 -70 30 -50", dim(colour, 0.22), 1.5),
    ]


def frog_bean_bag(colour):
    eye = [circle(24, -88, 15, ball(colour), **edge(colour, 1.5)), circle(24, -89, 9, WHITE), circle(23, -88, 5, INK)]
    foot = oval(44, -2, 20, 8, ball(colour), **edge(colour, 1.5))
    face = [line("M-18 -69Q0 -56 18 -69", INK, 2), mirrored(oval(28, -66, 6, 4, "#ff9db0"))]
    return [bean_bag(colour, oval(0, -4, 40, 22, lit(colour, 0.6))), mirrored(eye, foot), face]


def football_bean_bag(patch):
    body = "M-46 -68Q0 -96 46 -68C78 -36 70 4 0 4C-70 4 -78 -36 -46 -68Z"
    spots = ((0, -14), (-48, -30), (48, -30), (-26, -74), (26, -74))
    pentagon = poly((polar(16, 72 * i) for i in range(5)), soft(patch))
    seams = line("M0 -30V-50M-14 -19L-36 -26M14 -19L36 -26M-48 -46L-34 -62M48 -46L34 -62M-12 0L-20 8", "#b9a9c4", 1.5)
    return [
        shadow(0, 0, 70, 9),
        solid(body, "#fbf6fa", ball),
        clipped(path(body, WHITE), seams, (at(x, y, pentagon) for x, y in spots)),
        oval(0, -52, 34, 12, dim(WHITE, 0.5), opacity=0.3),
        shine("M-36 -50Q0 -30 36 -50", 3),
    ]
