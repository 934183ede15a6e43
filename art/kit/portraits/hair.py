"""Hairstyles, in the face's coordinates. Each takes a colour and gives the hair behind and in front of the head."""

from dataclasses import dataclass

from ..colours import dim, lit
from ..shapes import line, path, polar
from .shading import feathered, modelled


@dataclass(frozen=True)
class Hair:
    back: list
    front: list
    fringe: str


def _lock(outline, colour, strands="", gloss=""):
    details = [feathered(gloss, lit(colour, 0.35), 26, 0.7), line(gloss, lit(colour, 0.5), 2.5)]
    return modelled(outline, colour, details, line(strands, dim(colour, 0.35), 2.2, opacity=0.7))


def _style(colour, fringe, strands, gloss, back=()):
    """`back` lists the locks behind the head as (outline, strands)."""
    behind = [_lock(outline, dim(colour, 0.12), lines) for outline, lines in back]
    return Hair(behind, _lock(fringe, colour, strands, gloss), fringe)


def _scallops(points, radius):
    return "".join(f"A{radius} {radius} 0 0 1 {x:.1f} {y:.1f}" for x, y in points)


def waves(colour):
    mane = (
        "M-96 -40C-104 -150 104 -150 98 -40C98 10 128 36 118 76C112 100 140 118 126 150C116 178 80 184 50 176H-50"
        "C-90 186 -126 176 -134 146C-142 116 -116 100 -122 72C-128 36 -98 10 -96 -40Z"
    )
    strands = (
        "M-100 30Q-114 60 -102 92T-112 152M-76 80Q-70 110 -86 150M100 36Q110 62 100 92T108 150M76 84Q70 116 84 150"
    )
    return _style(
        colour,
        "M-92 22C-122 -70 -66 -140 14 -128C82 -134 116 -60 90 24C86 -22 66 -52 42 -80C20 -48 -36 -58 -64 -28"
        "C-78 -12 -80 6 -92 22Z",
        "M42 -80Q38 -106 26 -126M34 -92Q-4 -72 -44 -64Q-80 -48 -90 -10M52 -90Q84 -66 92 -24",
        "M-72 -76Q-48 -108 2 -110M60 -106Q76 -96 84 -78",
        back=[(mane, strands)],
    )


def bob(colour):
    return _style(
        colour,
        "M-72 84C-112 76 -110 10 -102 -44C-92 -152 96 -152 102 -44C108 10 110 74 72 84C88 40 86 -8 74 -46"
        "Q54 -42 40 -46L34 -66L26 -45Q-4 -42 -26 -45L-30 -62L-40 -43Q-56 -42 -68 -38C-82 -4 -84 44 -72 84Z",
        "M34 -66Q32 -96 20 -116M-30 -62Q-26 -96 -6 -116M-68 -38Q-66 -76 -46 -100M74 -46Q70 -80 54 -100M-94 -10V50",
        "M-78 -70Q-60 -100 -24 -106M40 -104Q62 -96 74 -78",
        back=[("M-90 -20H90V74Q60 96 0 88Q-60 96 -90 74Z", "")],
    )


def _swept_back(colour, back):
    return _style(
        colour,
        "M-82 8C-112 -70 -62 -128 8 -124C76 -126 108 -66 86 4C80 -40 52 -58 20 -82C-10 -56 -72 -56 -82 8Z",
        "M20 -82L14 -122M8 -92Q-62 -82 -86 -30M32 -92Q72 -76 88 -34",
        "M-68 -78Q-46 -104 -8 -108M44 -106Q62 -100 74 -84",
        back,
    )


def bun(colour):
    knot = "M-56 -108C-78 -184 50 -190 36 -112Z"
    return _swept_back(colour, [(knot, "M-42 -118Q-44 -156 -8 -160M-24 -122Q-18 -148 14 -146M0 -124Q12 -138 28 -130")])


def ponytail(colour):
    tail = (
        "M-40 -116C-70 -172 -150 -146 -146 -70C-144 -20 -158 20 -140 56C-130 78 -112 88 -104 104"
        "C-84 70 -98 30 -84 -20Z"
    )
    return _swept_back(colour, [(tail, "M-62 -128Q-132 -134 -128 -50T-118 62M-78 -110Q-114 -96 -110 -20")])


def sleek(colour):
    curtain = "M-98 -40C-104 -146 104 -146 98 -40Q104 80 116 190H-118Q-104 80 -98 -40Z"
    return _style(
        colour,
        "M-96 70C-122 -70 -84 -134 -6 -128C84 -136 118 -60 94 70C88 30 92 -8 72 -36C50 -60 0 -52 -28 -86"
        "C-60 -60 -80 -20 -96 70Z",
        "M-28 -86Q-26 -110 -16 -126M-16 -94Q20 -72 58 -66Q92 -44 96 10M-40 -90Q-82 -60 -96 10",
        "M6 -110Q52 -110 78 -76M-78 -76Q-68 -98 -48 -108",
        back=[(curtain, "M-90 60L-100 170M90 60L98 170")],
    )


def curls(colour):
    rim = [(x, y - 32) for x, y in (polar(120, angle) for angle in range(-132, 156, 24))]
    cloud = "M-66 64" + _scallops(rim, 30) + "Z"
    coils = "".join(f"M{x * 0.86 - 8:.0f} {y * 0.86:.0f}a9 9 0 1 1 14 6" for x, y in rim)
    hairline = ((76, -34), (54, -58), (22, -68), (-12, -68), (-44, -58), (-68, -36), (-84, -4))
    fringe = "M-84 -4C-124 -150 124 -150 88 -4" + _scallops(hairline, 22) + "Z"
    front_coils = "".join(f"M{x - 6} {y - 20}a8 8 0 1 1 13 5" for x, y in hairline[1:-1])
    return Hair(
        back=modelled(cloud, colour, line(coils, lit(colour, 0.25), 2.5)),
        front=[path(fringe, colour), line(front_coils, lit(colour, 0.25), 2.5)],
        fringe=fringe,
    )


def quiff(colour):
    return _style(
        colour,
        "M-80 12C-102 -40 -98 -92 -62 -108C-50 -140 -4 -146 26 -140Q54 -138 72 -152Q80 -138 76 -124Q90 -124 100 -130"
        "Q104 -104 88 -86Q96 -50 85 -6Q80 -44 68 -64C30 -52 -14 -72 -50 -68Q-70 -50 -70 -14L-72 8Z",
        "M-50 -68Q-40 -108 10 -118Q50 -118 72 -130M-14 -70Q6 -96 44 -98Q70 -98 86 -108M-62 -106Q-78 -80 -80 -40",
        "M-44 -112Q-22 -132 22 -130M20 -82Q44 -88 66 -84",
    )


def side_parting(colour):
    return _style(
        colour,
        "M-80 10C-104 -50 -92 -104 -50 -114C-10 -140 66 -132 86 -92Q100 -56 85 -6Q80 -42 68 -60"
        "C30 -54 -14 -62 -44 -80Q-68 -56 -70 -14L-72 8Z",
        "M-44 -80L-50 -114M-38 -92Q20 -76 78 -78M-56 -88Q-78 -70 -82 -34",
        "M-24 -112Q22 -118 62 -98",
    )


def balding(colour):
    return _style(
        colour,
        "M-78 12Q-106 -6 -98 -30Q-106 -56 -86 -66Q-78 -82 -62 -76Q-72 -40 -70 6Z"
        "M84 2Q102 -12 96 -32Q102 -56 84 -66Q78 -78 66 -74Q80 -40 84 2Z",
        "M-90 -48Q-84 -28 -82 -8M88 -50Q90 -36 88 -20",
        "M-88 -54L-78 -66",
    )
