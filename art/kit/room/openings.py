"""Windows, doors, curtains and blinds. The origin is the middle of the bottom edge, on the wall."""

from ..colours import GOLD, WHITE, dim, lit
from ..furniture.finishes import BRASS, IVORY
from ..groups import at, clipped, mirrored
from ..paint import ball, blur, edge, ramp, soft, stroke
from ..shapes import circle, line, oval, pad, path, poly, rect, rimmed, solid
from .light import lighting, wall_shadow
from .shabby import GRIME, OLD_WOOD
from .solids import Model, box, decal, laid


def cloud(x, y, scale=1):
    puffs = [oval(0, 0, 34, 9, WHITE), circle(-10, -8, 13, WHITE), circle(9, -7, 10, WHITE)]
    return at(x, y, puffs, scale=scale)


def tree(x, y, colour, scale=1):
    crown = [
        circle(cx, cy, r, soft(colour)) for cx, cy, r in ((0, -62, 24), (-18, -42, 19), (18, -42, 20), (0, -40, 18))
    ]
    return at(x, y, line("M0 0V-36", "#9a6a48", 6), crown, scale=scale)


def garden(width, height):
    """A view: like every view, it fills the rectangle above the origin."""
    half = width / 2

    def hill(left, right, colour):
        ridge = f"M{-half} 0V{-height * left}Q{-half / 2} {-height * (left + .12)} 0 {-height * (left + right) / 2}"
        return path(f"{ridge}T{half} {-height * right}V0Z", ramp(lit(colour, 0.2), colour))

    return [
        rect(-half, -height, width, height, 0, ramp("#6cc4f5", "#d9f3ff", "#fff6dc")),
        cloud(half * 0.45, -height * 0.76),
        cloud(-half * 0.55, -height * 0.6, 0.7),
        hill(0.34, 0.4, "#a5d9a0"),
        tree(half * 0.55, -height * 0.2, "#f7a8c0"),
        hill(0.24, 0.18, "#6fbf73"),
        tree(-half * 0.6, -height * 0.1, "#4fae68", 0.85),
    ]


def _bars(width, height, columns, rows):
    uprights = "".join(f"M{width * (i / columns - .5):.1f} 0V{-height}" for i in range(1, columns))
    return uprights + "".join(f"M{-width / 2} {-height * i / rows:.1f}h{width}" for i in range(1, rows))


def _glazing(style, width, height):
    half, transom = width / 2, height * 0.72
    if style == "grid":
        return _bars(width, height, max(2, round(width / 56)), max(2, round(height / 62)))
    if style == "arched":
        count = max(2, round(width / 85))
        pane = width / count
        return "".join(
            f"M{i * pane - half} 0V{pane / 2 - height}a{pane / 2} {pane / 2} 0 0 1 {pane} 0V0" for i in range(count)
        )
    if style == "leaded":
        rise = height - transom
        lattice = "".join(
            f"M{x} {-height}l{rise} {rise}m0 {-rise}l{-rise} {rise}" for x in range(-int(half), int(half), 40)
        )
        return f"{lattice}M{-half} {-transom}h{width}M0 0V{-transom}"
    return f"M{-half} {-transom}h{width}M{-half / 2} 0V{-height}M{half / 2} 0V{-height}"


def window(width, height, colour=IVORY, style="grid", view=garden, sill=True):
    """Styles: "grid", "arched", "leaded" and "picture". All cover a `broken_window` of the same size."""
    half, inner, tall = width / 2, width - 24, height - 24
    glass, bars = rect(-inner / 2, -tall, inner, tall, 0, WHITE), _glazing(style, inner, tall)
    gleam = poly([(-half, -20), (-half, -70), (20, -height), (60, -height)], WHITE, opacity=0.18)
    weight = 3 if style == "leaded" else 5
    panes = clipped(
        glass, view(inner, tall), gleam, rimmed(bars, colour, weight)
    )
    face = [
        wall_shadow(-half, -height, width, height),
        pad(-half, -height, width, height, 3, colour),
        at(0, -12, panes, rect(-inner / 2, -tall, inner, tall, 0, "none", **stroke(dim(colour, 0.3), 2.5))),
        pad(-half - 5, -height - 5, width + 10, 10, 2, colour),
    ]
    return Model(decal(face), sill and box(width + 18, (-6, 3), (1, 16), colour))


def sunlit(thing, width, sill_height):
    """A window with the patch of light that it throws on the floor, `sill_height` units below."""
    panes = [
        poly([(x, 90), (x + width * 0.4, 90), (x + width * 0.7, 330), (x + width * 0.3, 330)], "#fff3c4")
        for x in (-width / 2, 0)
    ]
    return Model(laid(lighting(at(0, 0, panes, opacity=0.3, filter=blur(7))), y=-sill_height), thing)


def _nailed_board(y, length, turn):
    nails = [circle(x, 0, 2, GRIME) for x in (12 - length / 2, length / 2 - 12)]
    return at(0, y, pad(-length / 2, -11, length, 22, 1, OLD_WOOD), nails, turn=turn)


def broken_window(width, height):
    half = width / 2 - 3
    pane = rect(10 - half, 13 - height, 2 * half - 20, height - 26, 0, ramp("#93a5b0", "#b4b5a2"), **edge(OLD_WOOD))
    shatter = [
        line("M0 0L-32 -14M0 0L8 -38M0 0L30 -12M0 0L22 34M0 0L-26 28", "#dfeaee", 1.2),
        path("M-20 -9L-9 -10L-7 -19L5 -24L9 -10L21 -8L12 2L14 22L2 13L-7 17L-15 15L-12 3Z", "#cfe8f2"),
    ]
    return [
        pad(-half, 3 - height, 2 * half, height - 6, 2, "#a8967e"),
        pane,
        at(half * 0.45, -height * 0.74, shatter),
        at(0, -13, line(_bars(2 * half - 20, height - 26, 2, 2), "#a8967e", 6)),
        _nailed_board(-height * 0.28, width - 16, -7),
        _nailed_board(-height * 0.48, width - 16, 9),
    ]


def door(colour, style="panelled", width=135, height=315, trim=IVORY, view=garden):
    """Styles: "panelled", "glazed" and "barn"."""
    half, leaf = width / 2, width - 24

    def panel(x, y, across, tall):
        return rect(x, y, across, tall, 2, ramp(dim(colour, 0.14), lit(colour, 0.1)), **stroke(dim(colour, 0.28), 2))

    inner = leaf - 28
    if style == "glazed":
        pane = f"M{-inner / 2} 0V{inner / 2 - 160}a{inner / 2} {inner / 2} 0 0 1 {inner} 0V0Z"
        glass = [
            clipped(path(pane, WHITE), view(inner, 160), line(_bars(inner, 160, 2, 3), colour, 4)),
            line(pane, dim(colour, 0.3), 3),
        ]
        details = [at(0, 190 - height, glass), panel(-inner / 2, 205 - height, inner, height - 225)]
    elif style == "barn":
        boards = line(_bars(leaf, height - 12, 5, 1), dim(colour, 0.25), 1.5)
        brace = f"M{-inner / 2} {36 - height}h{inner}L{-inner / 2} {-height / 2}h{inner}L{-inner / 2} -26h{inner}"
        details = [boards, rimmed(brace, lit(colour, 0.15), 11)]
    else:
        rows = ((28 - height, 52), (92 - height, height - 215), (-108, 88))
        details = mirrored(panel(5, y, inner / 2 - 5, tall) for y, tall in rows)
    return [
        pad(-half, -height, width, height, 2, trim),
        pad(-leaf / 2, 12 - height, leaf, height - 12, 1, colour),
        details,
        pad(-half - 5, -height - 5, width + 10, 11, 2, trim),
        circle(leaf / 2 - 10, -140, 6, ball(GOLD), **edge(GOLD, 1)),
    ]


def broken_door(width=135, height=315):
    leaf = door("#8f8571", width=width - 10, height=height - 8, trim="#a8967e")
    return [leaf, _nailed_board(-height * 0.62, width - 14, 14), _nailed_board(-height * 0.36, width - 14, -10)]


def _pleats(colour, count):
    return ramp(*[dim(colour, 0.16), lit(colour, 0.2), colour] * count, dim(colour, 0.2), across=True)


def _drape(colour, height, breadth, tied, pattern):
    waist = -height * 0.38
    hem = f"q{-breadth * .15} 7 {-breadth * .3} 0t{-breadth * .3} 0"
    if tied:
        outline = f"M0 {-height}h{breadth}C{breadth} {-height * .7} {breadth * .7} {waist - 34} {breadth * .38} {waist}"
        outline += f"Q{breadth * .66} {waist / 2} {breadth * .6} 0{hem}Z"
    else:
        outline = f"M0 {-height}h{breadth * .78}Q{breadth * .7} {waist} {breadth * .8} 0H{breadth * .6}{hem}Z"
    return [
        lighting(at(4, 3, path(outline, dim(colour, 0.9), opacity=0.22, filter=blur(4)))),
        path(outline, _pleats(colour, 4), **edge(colour, 1.3)),
        pattern and clipped(
            path(outline, WHITE), [at(12 + (y // 22 % 3) * 24, -y, pattern) for y in range(14, height, 22)]
        ),
        tied and [
            line(f"M0 {waist - 3}q{breadth * .2} 9 {breadth * .4} 2", BRASS, 6),
            pad(3, waist + 4, 7, 22, 3, BRASS),
        ],
    ]


def curtains(width, height, colour, style="tied", pattern=None, breadth=74):
    """Styles: "tied", "straight" and "swagged". `pattern` is a small drawing to scatter on the cloth."""
    half = width / 2
    drapes = mirrored(at(-half, 0, _drape(colour, height - 4, breadth, style != "straight", pattern)))
    pole = [
        pad(-half - 12, -height - 3, width + 24, 7, 3, BRASS),
        mirrored(circle(half + 14, 0.5 - height, 7, ball(BRASS))),
    ]
    if style != "swagged":
        return [drapes, pole]
    third = width / 3
    swag = [
        path(f"M0 0h{third}v16q{-third / 2} 52 {-third} 0Z", soft(colour), **edge(colour, 1.3)),
        line(f"M4 3q{third / 2 - 4} 26 {third - 8} 0M3 9q{third / 2 - 3} 40 {third - 6} 0", dim(colour, 0.22), 1.6),
        line(f"M0 17q{third / 2} 52 {third} 0", GOLD, 3),
    ]
    return [drapes, [at(i * third - half, -height, swag) for i in range(3)], pole]


def blind(width, drop, colour, style="roman", accent=IVORY):
    """Styles: "roman", "slatted" and "scalloped". Unlike the others, it hangs down from its origin."""
    half = width / 2
    if style == "slatted":
        cloth = [pad(-half, y, width, 7, 2, colour) for y in range(6, drop, 9)]
        cloth += [
            mirrored(rect(half * 0.6, 0, 6, drop + 3, 0, accent)),
            line(f"M{half - 10} 0v{drop + 36}", accent, 1.5),
        ]
    elif style == "scalloped":
        step = width / 9
        flap = f"M0 0h{step}v{drop - step / 2}a{step / 2} {step / 2} 0 0 1 {-step} 0Z"
        cloth = [at(i * step - half, 0, solid(flap, accent if i % 2 else colour, rim=0.8)) for i in range(9)]
    else:
        cloth = [pad(-half, 0, width, drop - fold, 6, colour) for fold in (0, 10, 22)]
        cloth.append(mirrored(rect(half * 0.72, 0, 8, drop - 1, 0, accent)))
    return [wall_shadow(-half, 0, width, drop - 8), cloth, pad(-half - 4, -5, width + 8, 11, 3, dim(colour, 0.1))]
