"""Wall clocks, centred on the origin."""

from .. import CREAM, GOLD, INK, RED, WOOD, around, at, ball, circle, dim, edge, line, mirrored, pad, rect, shadowed
from .. import shine, soft, solid


def dial(radius, rim=GOLD, face=CREAM, ink=INK):
    """A clock face that shows ten past ten."""
    drawing = [
        circle(0, 0, 30, soft(rim), **edge(rim, 1.5)),
        circle(0, 0, 25.5, soft(face), **edge(rim, 1)),
        around(12, line("M0 -22V-20", ink, 1.2)),
        around(4, line("M0 -22V-18", ink, 2)),
        line("M-10 -7L0 0L15 -10", ink, 2.4),
        line("M1 -3L-5 17", RED, 1),
        circle(0, 0, 2.4, rim),
    ]
    return at(0, 0, drawing, scale=radius / 30)


def sunburst_clock(metal=GOLD, beads=WOOD):
    long_ray = [line("M0 -20V-40", metal, 2.2), circle(0, -42, 4.4, ball(beads), **edge(beads, 1))]
    short_ray = at(0, 0, solid("M-3 -20L0 -36L3 -20Z", metal, rim=0.8), turn=15)
    return shadowed(around(12, long_ray, short_ray), dial(23, metal))


def pendulum_clock(wood=WOOD):
    return shadowed(
        solid("M-20 0H20V44L0 54L-20 44Z", wood),
        rect(-13, 12, 26, 30, 3, dim(wood, 0.55)),
        line("M0 10L3 32", GOLD, 2),
        circle(3, 33, 6, ball(GOLD)),
        solid("M-12 -45H12L29 -28V-4L12 13H-12L-29 -4V-28Z", wood),
        at(0, -16, dial(23)),
    )


def drum_clock(shell=RED):
    """A snare drum's head over crossed sticks."""
    stick = at(0, 0, pad(-2.2, -52, 4.4, 104, 2, "#f0cf9a"), circle(0, -53, 3.6, ball("#f0cf9a")), turn=45)
    return shadowed(
        mirrored(stick),
        around(8, pad(-3, -38, 6, 10, 2, "#d8dbe8")),
        circle(0, 0, 34, ball(shell), **edge(shell, 1.5)),
        dial(29, "#d8dbe8"),
        shine("M-27 -16A31 31 0 0 1 -12 -29", 2),
    )
