"""A wide opening in a wall: its glazing and its surround. The origin is the middle of the threshold."""

from .. import WHITE, at, circle, dim, line, lit, mirrored, pad, poly, rect, rimmed, row, solid
from ..room.shabby import OLD_WOOD
from .finishes import GLASS, RATTAN
from .seaside import scallop, starfish

OPENING = (600, 384)
LEAF = 92
SURROUND = 24


def folding_doors(colour, style):
    """Folded back to either side. Styles: "paned", "louvred" and "porthole"."""
    width, height = OPENING
    middle = LEAF / 2
    glass = [
        rect(0, -height, LEAF, height, 0, GLASS, opacity=0.4),
        poly([(0, -150), (LEAF, -260), (LEAF, -220), (0, -110)], WHITE, opacity=0.35),
    ]
    infill = {
        "paned": rimmed(
            f"M{middle} 0V{-height}" + "".join(f"M0 {-y}h{LEAF}" for y in range(64, height, 64)), colour, 4
        ),
        "louvred": [pad(0, -y, LEAF, 11, 1, lit(colour, 0.12)) for y in range(16, height, 16)],
        "porthole": [
            pad(0, -110, LEAF, 110, 0, colour),
            [rimmed(f"M{middle} {-y}a38 38 0 1 0 0.1 0", colour, 5) for y in (210, 290, 370)],
        ],
    }
    leaf = [glass, infill[style], rimmed(f"M4 -4V{-height}H{LEAF}V-4ZM4 -110H{LEAF}", colour, 9)]
    return mirrored(at(-width / 2, 0, leaf))


def _surround(colour, jamb_pattern=None):
    width, height = OPENING
    jamb = at(width / 2 - 4, 0, pad(0, -height, SURROUND, height, 3, colour), jamb_pattern)
    return [mirrored(jamb), pad(-width / 2 - 32, -height - 22, width + 64, SURROUND + 2, 4, colour)]


def driftwood_surround():
    return _surround(OLD_WOOD)


def bamboo_surround(colour):
    width, height = OPENING
    nodes = line("".join(f"M1 {-y}h22" for y in range(30, height, 46)), dim(colour, 0.3), 3)
    lashing = at(width / 2 + 8, -height - 9, line("M-13 -13L13 13M-13 13L13 -13", RATTAN, 6))
    brace = at(width / 2 - 50, 44 - height, pad(-72, -10, 144, 20, 8, colour), turn=38)
    return [mirrored(brace), _surround(colour, nodes), mirrored(lashing)]


def arched_surround(colour, shell):
    width, height = OPENING
    half = width / 2
    arch = f"Q{half - 30} 8 0 8Q{30 - half} 8 {-half} 124"
    spandrels = at(0, -height, solid(f"M{-half} 0H{half}V124{arch}Z", colour))
    corner = at(half - 30, 28 - height, scallop(shell, 18), turn=45)
    return [spandrels, mirrored(corner), _surround(colour), at(0, -height, scallop(shell, 26))]


def fretted_surround(colour, star):
    width, height = OPENING
    half = width / 2
    bracket = [
        solid("M0 0H-122Q-84 34 -52 44Q-34 84 0 102Z", colour),
        [circle(x, y, r, dim(colour, 0.35)) for x, y, r in ((-26, 26, 13), (-62, 16, 8), (-15, 58, 7))],
    ]
    lace = at(0, 4 - height, row(24, *[circle(0, 0, 12, lit(colour, 0.3), stroke=dim(colour, 0.3))] * 25))
    stars = at(0, -height - 9, row(100, *[starfish(star, 9)] * 7))
    return [lace, mirrored(at(half, -height, bracket)), _surround(colour), stars]
