"""Tables. Each takes `things`, a Model of what stands on its top, with y = 0 at the surface."""

from .. import at, dim, line, lit, mirrored, pad
from ..room import Model, box, cylinder, decal, floor_shadow, laid, lathe, slab
from .finishes import BRASS, IVORY, OAK, WALNUT
from .seating import legs


def _on_top(things, height):
    return things and things.moved(y=height)


def _oval(width, depth):
    return f"M{-width / 2} 0a{width / 2} {depth / 2} 0 0 1 {width} 0a{width / 2} {depth / 2} 0 0 1 {-width} 0Z"


def oval_table(wood=OAK, width=180, depth=96, height=58, things=None):
    grain = [line(_oval(width * share, depth * share), dim(wood, 0.04), 1.2) for share in (0.86, 0.55)]
    return Model(
        floor_shadow(width * 0.9, depth * 0.9, 44),
        legs(width * 0.56, depth * 0.45, height - 8, dim(wood, 0.12), splay=9),
        laid(grain, y=height, body=slab(_oval(width, depth), (height - 8, height), wood)),
        _on_top(things, height),
    )


def pedestal_table(stone=IVORY, metal=BRASS, radius=66, height=58, things=None):
    """Round marble on a waisted foot."""
    veins = line("M-40 -20l22 10l8 18l26 12M4 -44l10 22l30 8M-44 18l18 4l14 18", dim(stone, 0.14), 1.3)
    veins = at(0, 0, veins, scale=radius / 66)
    foot = [
        (radius * 0.6, 0),
        (radius * 0.56, 4),
        (radius * 0.2, 14),
        (radius * 0.14, height / 2),
        (radius * 0.3, height - 9),
    ]
    return Model(
        floor_shadow(radius * 1.6, radius * 1.6, radius),
        lathe(foot, metal),
        laid(veins, y=height, body=cylinder(radius, (height - 9, height), metal, cap=stone)),
        _on_top(things, height),
    )


def trunk_table(wood=WALNUT, width=170, depth=84, height=58, things=None):
    straps = mirrored(pad(width * 0.28, -height, 11, height - 5, 1, BRASS))
    front = [
        line(f"M{-width / 2} {16 - height}h{width}", dim(wood, 0.4), 1.6),
        straps,
        pad(-8, 10 - height, 16, 17, 3, BRASS),
    ]
    lid = [line(f"M{-width / 2 + 2} {z}h{width - 4}", lit(wood, 0.05), 1.4) for z in (-depth / 4, 0, depth / 4)]
    lid.append(mirrored(pad(width * 0.28, -depth / 2, 11, depth, 1, lit(BRASS, 0.2))))
    chest = decal(front, z=depth / 2, body=box(width, (5, height), depth, wood, radius=3))
    return Model(
        floor_shadow(width, depth),
        legs(width - 20, depth - 16, 5, dim(wood, 0.2), thickness=10),
        laid(lid, y=height, body=chest),
        _on_top(things, height),
    )
