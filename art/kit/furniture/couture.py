"""Clothes, shoes and bags, as drawings. Garments hang down from the neck; the rest stand on their origin."""

from .. import CREAM, GOLD, INK, WHITE, at, ball, barrel, circle, clipped, dim, edge, line, lit, mirrored, oval, pad
from .. import path, ramp, rect, shadow, soft, solid
from .finishes import BRASS, IVORY, WALNUT

BODICE = "M-17 14Q-9 6 0 15Q9 6 17 14L11 48H-11Z"
GOWN_LENGTH = 168


def _cloth(outline, colour):
    return solid(outline, colour, barrel, rim=1)


def _sash(colour):
    return [line("M-11 47H11", colour, 5), circle(0, 47, 3.4, ball(colour), **edge(colour, 0.7))]


def _sequins(outline):
    return line(outline, WHITE, 2.2, stroke_dasharray="0.1 8", opacity=0.85)


def ball_gown(colour, trim):
    petticoat = "M-11 46C-44 66 -52 120 -54 160" + "q9 12 18 3q9 11 18 2q9 10 18 0q9 10 18 0q9 9 18 -2q9 9 18 -3"
    overskirt = [_cloth("M0 46H11C44 66 54 110 55 140Q18 132 0 46Z", colour), _sequins("M10 60Q26 116 48 130")]
    return [
        _cloth(petticoat + "C52 120 44 66 11 46Z", trim),
        line("M0 70V158M-10 96L-18 158M10 96L18 158", dim(trim, 0.14), 1.3),
        mirrored(overskirt, circle(20, 15, 8, ball(trim), **edge(trim, 0.8))),
        _cloth(BODICE, colour),
        _sash(GOLD),
    ]


def mermaid_gown(colour, trim):
    return [
        _cloth("M-11 116Q-22 150 -44 164Q0 176 44 164Q22 150 11 116Z", colour),
        line("M-5 126L-20 165M5 126L20 165M0 126V167", dim(colour, 0.25), 1.3),
        _cloth("M-11 46C-28 70 -16 96 -11 120Q0 126 11 120C16 96 28 70 11 46Z", colour),
        _cloth(BODICE, colour),
        _sequins("M-10 20L8 44M-12 60L10 84M-12 80L7 104M4 56L14 68"),
        line("M-12 12L8 -2", colour, 4),
        _sash(trim),
    ]


def ruffled_gown(colour, trim):
    def flounce(index):
        half, y = 22 + index * 9, 46 + index * 28
        hem = f"q{-half / 4} 9 {-half / 2} 0" * 4
        return _cloth(f"M{12 - half} {y}H{half - 12}L{half} {y + 33}{hem}Z", lit(colour, 0.45 - index * 0.15))

    return [map(flounce, (3, 2, 1, 0)), mirrored(line("M12 12L10 1", trim, 2.5)), _cloth(BODICE, colour), _sash(trim)]


def sundress(colour, trim):
    skirt = "M-11 46L-27 118Q0 128 27 118L11 46Z"
    dots = [circle(x + y % 20 / 2, y, 2.2, trim) for x in range(-30, 30, 11) for y in range(58, 124, 10)]
    straps = mirrored(line("M11 12V2", colour, 2.5))
    return [straps, _cloth(skirt, colour), clipped(path(skirt, WHITE), dots), _cloth(BODICE, colour), _sash(trim)]


def column_dress(colour, trim):
    outline = "M-14 2L0 22L14 2L17 20L11 46Q20 70 19 156Q0 162 -19 156Q-20 70 -11 46L-17 20Z"
    return [_cloth(outline, colour), line("M-5 56L-8 154M6 56L9 154", dim(colour, 0.2), 1.2), _sash(trim)]


def coat(colour, trim, length=128):
    return [
        mirrored(_cloth("M16 4Q26 8 27 76H17Z", dim(colour, 0.08))),
        _cloth(f"M-7 0L-19 5L-15 48L-22 {length}H22L15 48L19 5L7 0Z", colour),
        line(f"M0 28V{length}", dim(colour, 0.3), 1),
        mirrored(solid("M0 30L6 0L14 10Z", trim, rim=0.7), [circle(6, y, 1.8, GOLD) for y in (38, 50, 62)]),
    ]


def on_hanger(garment):
    return [line("M-3 -11a3 3 0 1 1 3 3V-2", BRASS, 1.5), line("M-17 5L0 -3L17 5", WALNUT, 3), garment]


def dress_form(gown, form=CREAM, hat=None):
    torso = solid("M-5 -14H5V-4Q8 1 19 4L16 22H-16L-19 4Q-8 1 -5 -4Z", form, barrel, rim=1)
    necklace = line("M-7 -1Q0 13 7 -1", WHITE, 3, stroke_dasharray="0.1 3.4")
    head = oval(0, -25, 10, 13, ball(form), **edge(form, 1))
    stand = [shadow(0, 0, 40, 5), line("M0 -30V-3", BRASS, 4), solid("M-22 0Q0 -12 22 0Z", BRASS)]
    return [stand, at(0, -GOWN_LENGTH - 14, torso, head, necklace, gown, hat and at(0, -29, hat, turn=-10))]


def sun_hat(colour, ribbon):
    crown = solid("M-12 -3C-13 -21 13 -21 12 -3Z", colour, ball, rim=0.9)
    return [oval(0, -3, 27, 5, soft(colour), **edge(colour, 0.9)), crown, line("M-11 -5Q0 -2 11 -5", ribbon, 3.5)]


def stiletto(colour):
    upper = "M-19 -25Q-24 -15 -18 -11L-17 0H-15L-13 -12Q-6 -9 -2 0H20Q16 -7 7 -8Q-1 -4 -6 -14Q-11 -22 -19 -25Z"
    return [solid(upper, colour, ball, rim=0.9), circle(9, -7, 2.4, GOLD)]


def boot(colour):
    upper = "M-14 -36H2L1 -16Q6 -8 17 -5V0H0L-6 -6V0H-13Q-16 -12 -13 -18Z"
    return [solid(upper, colour, barrel, rim=0.9), line("M-13 -30H1M-12 -15H0", lit(colour, 0.55), 2)]


def ballet_flat(colour):
    upper = solid("M-18 -12Q-4 -4 6 -10Q20 -8 19 0H-16Q-21 -5 -18 -12Z", colour, ball, rim=0.9)
    return [line("M-14 -9L-6 -22M-6 -8L-16 -22", colour, 1.8), upper, circle(8, -9, 3.4, ball(CREAM))]


def pair(shoe):
    return [at(5, -2, shoe), at(-4, 0, shoe)]


def handbag(colour):
    flap = solid("M-15 -25H15L16 -14Q0 -7 -16 -14Z", lit(colour, 0.15), rim=0.8)
    handle = line("M-8 -24C-9 -42 9 -42 8 -24", dim(colour, 0.25), 2.4)
    return [handle, solid("M-15 -25H15L20 0H-20Z", colour, rim=1), flap, circle(0, -11, 2.8, ball(GOLD))]


def quilted_bag(colour):
    body = pad(-20, -24, 40, 24, 5, colour, stroke_width=1)
    quilting = line("".join(f"M{x} 0l24 -24m-24 0l24 24" for x in range(-42, 20, 10)), lit(colour, 0.4), 0.9)
    chain = line("M-14 -24C-12 -46 12 -46 14 -24", GOLD, 2.6, stroke_dasharray="0.1 3")
    return [chain, body, clipped(body, quilting), pad(-4, -16, 8, 6, 2, GOLD, stroke_width=0.6)]


def round_bag(colour):
    tassel = line("M10 -24L17 -16V-6", GOLD, 2)
    body = [circle(0, -16, 16, ball(colour), **edge(colour, 1)), circle(0, -16, 10, "none", stroke=lit(colour, 0.6))]
    return [circle(0, -34, 7, "none", **edge(WALNUT, 2.6)), body, tassel]


def hatbox(colour, width=40, height=22):
    bands = [rect(x, -height, 3.5, height - 1, 0, IVORY) for x in range(4 - width // 2, width // 2 - 3, 8)]
    return [
        pad(-width / 2, -height, width, height, 2, colour),
        bands,
        pad(-width / 2 - 2, -height - 3, width + 4, 7, 2, colour),
    ]


def carrier_bag(colour):
    tissue = solid("M-10 -28L-8 -39L-1 -32L5 -41L10 -28Z", IVORY, rim=0.6)
    return [tissue, pad(-14, -30, 28, 30, 1, colour, stroke_width=1), line("M-6 -25C-6 -10 6 -10 6 -25", GOLD, 1.8)]


def tailors_apron(colour):
    """Hangs from the origin, with a tape measure round its neck."""
    bib = solid("M-16 26H16Q18 52 32 56L36 134Q0 142 -36 134L-32 56Q-18 52 -16 26Z", colour)
    tape = [
        line("M2 2Q24 30 22 84", GOLD, 5),
        line("M2 2Q24 30 22 84", INK, 3, stroke_dasharray="0.6 5", stroke_linecap="butt"),
    ]
    pocket = solid("M-17 84H17V102Q0 116 -17 102Z", lit(colour, 0.4), rim=1)
    return [line("M-14 28L0 0L14 28", dim(colour, 0.15), 3), bib, pocket, tape, circle(0, 0, 4, ball(BRASS))]


def fashion_plate(gown, paper):
    """Like `still_life`, a scene to be framed."""
    figure = dress_form(gown, hat=sun_hat(INK, GOLD))
    return lambda width, height: [_backdrop(width, height, paper), at(0, height * 0.46, figure, scale=height / 255)]


def still_life(subject, paper):
    return lambda width, height: [_backdrop(width, height, paper), at(0, height * 0.3, subject, scale=height / 50)]


def _backdrop(width, height, paper):
    wash = rect(-width / 2, -height / 2, width, height, 0, ramp(lit(paper, 0.3), paper))
    return [wash, circle(0, 0, min(width, height) * 0.44, lit(paper, 0.6))]
