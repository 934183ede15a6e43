"""Rugs, seen from above, for a `lying` place."""

from .. import CREAM, around, at, circle, dim, edge, line, lit, mirrored, oval, poly, ramp, rect, stroke


def _pile(colour):
    return ramp(dim(colour, 0.06), lit(colour, 0.12))


def _fringed(width, depth, colour):
    tassels = "".join(f"M{width / 2} {y}h14" for y in range(4 - depth // 2, depth // 2, 9))
    return [
        mirrored(line(tassels, CREAM, 3)),
        rect(-width / 2, 5 - depth / 2, width, depth, 5, dim(colour, 0.35)),
        rect(-width / 2, -depth / 2, width, depth, 5, _pile(colour), **edge(colour, 1)),
    ]


def _diamond(across, tall, colour):
    return poly([(0, -tall), (across, 0), (0, tall), (-across, 0)], colour)


def braided_rug(width, depth, *colours):
    def ring(index):
        colour, size = colours[index % len(colours)], (width / 2 - index * 21, depth / 2 - index * 17)
        stitches = oval(0, 0, size[0] - 10, size[1] - 8, "none", **stroke(lit(colour, 0.4), 3), stroke_dasharray="6 9")
        return [oval(0, 0, *size, _pile(colour)), stitches]

    return [oval(0, 5, width / 2, depth / 2, dim(colours[0], 0.35)), [ring(index) for index in range(depth // 34 - 1)]]


def medallion_rug(width, depth, ground, border, accent=CREAM):
    def frame(inset, fill, **style):
        return rect(inset - width / 2, inset - depth / 2, width - 2 * inset, depth - 2 * inset, 2, fill, **style)

    flower = [around(4, oval(0, -6, 4, 6, accent)), circle(0, 0, 3, ground)]
    along = [at(x, side * (depth / 2 - 21), flower) for x in range(0, width // 2 - 30, 34) for side in (-1, 1)]
    ends = [at(width / 2 - 21, y, flower) for y in range(52 - depth // 2, depth // 2 - 40, 34)]
    medallion = [
        around(12, oval(0, -46, 13, 24, accent)),
        circle(0, 0, 42, border),
        around(8, oval(0, -20, 7, 15, accent)),
    ]
    sprays = [
        at(x, y, flower, scale=1.5)
        for x, y in ((width * 0.33, depth * 0.2), (width * 0.33, -depth * 0.2), (width * 0.27, 0))
    ]
    return [
        _fringed(width, depth, border),
        frame(6, "none", **stroke(accent, 2.5)),
        frame(38, _pile(ground), **stroke(accent, 4)),
        mirrored(along, ends, sprays),
        at(0, 0, medallion, scale=(depth / 170, depth / 240)),
    ]


def kilim_rug(width, depth, ground, *colours):
    def band(index, x):
        colour = colours[index % len(colours)]
        lozenge = [_diamond(27, 24, colour), _diamond(15, 13, ground), _diamond(7, 6, colour)]
        count = depth // 52
        lozenges = [at(x, depth * ((i + 0.5) / count - 0.5), lozenge) for i in range(count)]
        return [lozenges, rect(x + 34, -depth / 2, 6, depth, 0, colours[(index + 1) % len(colours)])]

    return [_fringed(width, depth, ground), mirrored(band(i, x) for i, x in enumerate(range(0, width // 2 - 40, 74)))]
