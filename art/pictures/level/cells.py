"""board/: the ground under the pieces, and its rim, whose centre line runs (0.72, 0.81) units from a piece's middle.

cell             reaches to the rim's centre line, so it overlaps its neighbours; draw it below the rim
cell_slot        a faint hollow, to draw above all the `cell` pictures
side_vertical    stretch its height by the side's drawn size: 1.5, 3, or 4.5 for the template
side_horizontal  stretch its width likewise: 1.8, 3 or 4.5
corner           a left top corner. Outer corners stand at (0.655, 0.745), inner ones at (0.785, 0.875)
arrow            points down, below a column that collects
"""

from kit import CREAM, ORANGE, at, centred, dim, path, ramp, rect, shine, solid, stroke
from pictures.level.style import PIXELS_PER_UNIT, board_sheet

sheet = board_sheet("board")

GROUND = "#453b80"
SIDE_LENGTH = 16
CORNER_RADIUS = 8
LIFT = 0.09 * PIXELS_PER_UNIT  # A piece's lid puts its middle this far above the cell's centre.
RIM_BANDS = ((dim("#e2a465", 0.4), 11), ("#f0c48c", 8.5), ("#ffedcd", 6), (CREAM, 2.5))


def rim(outline):
    """The same on both sides of its centre line, so that one corner serves both ways round."""
    return [path(outline, "none", stroke=colour, stroke_width=width) for colour, width in RIM_BANDS]


@sheet.picture()
def cell():
    return at(0, -LIFT, rect(*centred(1.44 * PIXELS_PER_UNIT, 1.62 * PIXELS_PER_UNIT), CORNER_RADIUS, GROUND))


@sheet.picture()
def cell_slot():
    return rect(*centred(65, 66), 13, ramp("#3a3170", "#51468f"))


@sheet.picture(frame=centred(16, SIDE_LENGTH))
def side_vertical():
    return rim("M0 -20V20")


@sheet.picture(frame=centred(SIDE_LENGTH, 16))
def side_horizontal():
    return rim("M-20 0H20")


@sheet.picture(frame=(-12, -12, 28, 28))
def corner():
    bend = -0.065 * PIXELS_PER_UNIT
    radius = CORNER_RADIUS
    return rim(f"M{bend:.2f} {bend + radius + 20:.2f}v-20a{radius} {radius} 0 0 1 {radius} {-radius}h20")


@sheet.picture()
def arrow():
    outline = "M-6 -11H6V-2H14L0 12L-14 -2H-6Z"
    return [path(outline, CREAM, **stroke(CREAM, 6)), solid(outline, ORANGE), shine("M-3 -8V0", 2)]
