"""The finished room as a white line drawing on blue grid paper."""

from ..colours import WHITE
from ..groups import at, clipped, group
from ..paint import radial, stroke
from ..shapes import line, poly, rect
from ..svg import element
from .camera import FRAME

SIZE = (900, 520)
PAPER = "#2f6fc4"
MARGIN = 26

# Every shape is filled with the paper's colour, so that it hides the lines behind it.
LINES_ONLY = f"""
.plan * {{fill: {PAPER}; stroke: {WHITE}; stroke-width: 1.7px; stroke-linejoin: round}}
.plan [fill="none"] {{fill: none}}
.plan .lighting, .plan [filter], .plan [opacity] {{display: none}}
"""


def blueprint(room):
    """Fills the rectangle of SIZE that starts at the origin."""
    width, height = SIZE
    inner = (MARGIN, MARGIN, width - 2 * MARGIN, height - 2 * MARGIN)
    edges = [poly(surface.outline, "none") for surface, _ in room.shell.surfaces()] + room.structure
    things = [task.options[0] for task in room.stacked() if task in room.tasks and not task.is_surface]
    scale = inner[2] / FRAME.right
    grid = "".join(f"M{x} 0V{height}" for x in range(10, width, 20))
    grid += "".join(f"M0 {y}H{width}" for y in range(0, height, 20))
    return [
        element("style", LINES_ONLY),
        rect(0, 0, width, height, 0, PAPER),
        clipped(rect(*inner, 0, WHITE), at(MARGIN, MARGIN, group(edges, things, **{"class": "plan"}), scale=scale)),
        line(grid, WHITE, 0.7, opacity=0.16),
        rect(*inner, 0, "none", **stroke(WHITE, 2.5)),
        rect(0, 0, width, height, 0, radial((0.55, "#173a80", 0), (1, "#173a80", 0.4), radius=0.75)),
    ]
