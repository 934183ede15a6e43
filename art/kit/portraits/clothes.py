"""Pieces of clothing, in the figure's coordinates. The body is turned, so its middle is a little to the right."""

from ..colours import CREAM, GOLD, SHADE, WHITE, dim, lit
from ..groups import around, at, mirrored
from ..paint import ball, edge, stroke
from ..shapes import circle, line, oval, pad, path, rect, solid

MIDDLE = 4


def _centred(*parts):
    return at(MIDDLE, 0, parts)


def _scattered(motif, step):
    rows = enumerate(range(-320, 40, step))
    return [at(x + row % 2 * step / 2, y, motif, turn=x + y) for row, y in rows for x in range(-140, 140, step)]


def stripes(colour):
    return [line(f"M-130 {y}Q0 {y + 22} 130 {y}", colour, 11) for y in range(-290, 20, 28)]


def checks(colour):
    across = [rect(-130, y, 260, 15, 0, colour, opacity=0.35) for y in range(-320, 20, 36)]
    return [across, [rect(x, -330, 15, 340, 0, colour, opacity=0.35) for x in range(-130, 130, 36)]]


def dots(colour):
    return _scattered(circle(0, 0, 4.5, colour), 32)


def flowers(colour):
    return _scattered([around(5, oval(0, -7, 4.5, 6, colour)), circle(0, 0, 3.5, GOLD)], 50)


def stars(colour):
    return _scattered(path("M0 -8Q1 -1 8 0Q1 1 0 8Q-1 1 -8 0Q-1 -1 0 -8Z", colour), 44)


def buttons(colour, x=0):
    return _centred(circle(x, y, 5, ball(colour), **edge(colour, 1)) for y in range(-226, -80, 42))


def placket(colour, button=GOLD):
    return [_centred(line("M-9 -270V0M9 -270V0", dim(colour, 0.2), 1.5)), buttons(button)]


def waistband(colour, belt):
    """The top of a skirt or of trousers."""
    return [
        solid("M-130 -70Q0 -50 130 -70V40H-130Z", colour),
        line("M-44 -46L-54 4M50 -46L60 4", dim(colour, 0.25), 2),
        solid("M-130 -82Q0 -62 130 -82V-62Q0 -42 -130 -62Z", belt),
        _centred(rect(-13, -74, 26, 23, 6, "none", **stroke(GOLD, 4.5))),
    ]


def shirt_front(colour):
    """What shows between the fronts of a jacket."""
    return pad(-70, -330, 148, 350, 0, colour)


def jacket(colour, lapels=None):
    """Open down the front, over the layers before it."""
    front = solid("M32 -324Q44 -220 22 -140Q22 -60 44 10H150V-324Z", colour, rim=2)
    lapel = solid("M32 -324L62 -304L70 -268L56 -262L66 -246L23 -146Q40 -230 32 -324Z", lapels or lit(colour, 0.15))
    pocket = line("M46 -84L80 -88", dim(colour, 0.35), 3)
    return _centred(mirrored(front, lapel, pocket))


def apron(colour):
    bib = solid("M-48 -236H48Q50 -150 84 -116L130 -90V10H-130V-90L-84 -116Q-50 -150 -48 -236Z", colour, rim=2)
    strap = [line("M40 -232L54 -312", dim(colour, 0.12), 13), circle(37, -222, 6, ball(GOLD), **edge(GOLD, 1))]
    pocket = solid("M-30 -186H30V-160Q30 -138 0 -138Q-30 -138 -30 -160Z", lit(colour, 0.2))
    sash = solid("M-140 -118Q0 -98 140 -118V-102Q0 -82 -140 -102Z", dim(colour, 0.12))
    return _centred(bib, mirrored(strap), pocket, sash)


def collar(colour):
    return _centred(mirrored(solid("M27 -332Q28 -296 0 -268L34 -250Q58 -282 54 -310Z", colour, rim=2)))


def round_collar(colour):
    return _centred(mirrored(solid("M30 -324Q34 -290 0 -272C14 -232 78 -262 58 -310Z", colour, rim=2)))


def neckband(colour):
    return _centred(line("M-44 -310Q-34 -264 2 -263Q34 -264 44 -310", colour, 9))


def roll_neck(colour):
    ribs = "".join(f"M{x} -322V-296" for x in range(-24, 30, 12))
    return _centred(
        solid("M-50 -308L-28 -322H28L50 -308Q40 -256 0 -256Q-40 -256 -50 -308Z", colour, rim=0),
        solid("M-31 -340Q0 -324 31 -340L36 -298Q0 -280 -36 -298Z", lit(colour, 0.12), rim=2),
        line(ribs, dim(colour, 0.2), 1.5),
    )


def tie(colour):
    blade = solid("M-7 -256H7L17 -160L0 -140L-17 -160Z", colour)
    return _centred(blade, solid("M-13 -276H13L8 -252H-8Z", lit(colour, 0.1)))


def bow_tie(colour):
    return _centred(mirrored(solid("M0 -270L32 -288Q38 -270 32 -252Z", colour)), pad(-7, -279, 14, 18, 5, colour))


def neckerchief(colour):
    return _centred(
        solid("M-32 -328Q0 -304 32 -328L46 -306Q36 -262 0 -258Q-36 -262 -46 -306Z", colour, rim=2),
        line("M-32 -304Q0 -276 32 -304", dim(colour, 0.25), 2),
        mirrored(solid("M0 -264Q34 -256 34 -218Q4 -228 0 -264Z", colour, rim=2)),
        circle(0, -263, 11, ball(colour), **edge(colour)),
    )


def pearls(colour=CREAM):
    beads = ((x, -274 - x * x / 27) for x in (-33, -27, -19, -10, 0, 10, 19, 27, 33))
    return _centred(circle(x, y, 5.5, ball(colour), **edge(colour, 0.8)) for x, y in beads)


def whistle(cord):
    steel = "#d5d6ea"
    return _centred(
        line("M-30 -320Q-28 -250 0 -208Q28 -250 30 -320", cord, 4),
        solid("M0 -208H28V-198L12 -195A12 12 0 1 1 0 -208Z", steel, ball),
        circle(0, -196, 3, SHADE),
    )


def pencil():
    """Peeps out of a breast pocket."""
    return at(66, -196, pad(-4, -34, 8, 34, 1, GOLD), solid("M-4 -34L0 -45L4 -34Z", WHITE), line("M-14 0H12", SHADE, 2))
