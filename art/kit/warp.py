"""Moves every point of a finished drawing, which gives the perspective that SVG's own transforms cannot."""

import math
import re
from typing import NamedTuple
from xml.etree import ElementTree
from xml.sax.saxutils import escape

from .outlines import arc, numbers, rounded, trace
from .svg import define, definition, element, join

_GEOMETRY = {"x", "y", "width", "height", "rx", "ry", "cx", "cy", "d", "transform"}
_TRANSFORM = re.compile(r"(\w+)\(([^)]*)\)")


class Bounds(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @property
    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    @property
    def size(self):
        return self.right - self.left, self.bottom - self.top

    @property
    def rectangle(self):
        return self.left, self.top, *self.size

    def grown(self, margin):
        return Bounds(self.left - margin, self.top - margin, self.right + margin, self.bottom + margin)

    def within(self, other):
        return Bounds(*map(max, self[:2], other[:2]), *map(min, self[2:], other[2:]))


def _parse(parts):
    return ElementTree.fromstring(element("g", parts))


def _matrix(operation, values):
    match operation:
        case "translate":
            return 1, 0, 0, 1, *values
        case "scale":
            return values[0], 0, 0, values[-1], 0, 0
        case "rotate":
            cos, sin = math.cos(math.radians(values[0])), math.sin(math.radians(values[0]))
            return cos, sin, -sin, cos, 0, 0
        case "matrix":
            return values
    raise ValueError(f"cannot warp through {operation}()")


def _inside(node, project):
    """The projection as the node's own points see it."""
    steps = [_matrix(name, numbers(values)) for name, values in _TRANSFORM.findall(node.get("transform", ""))]

    def transformed(x, y):
        for a, b, c, d, e, f in reversed(steps):
            x, y = a * x + c * y + e, b * x + d * y + f
        return project(x, y)

    return transformed if steps else project


def _runs(node):
    def read(*names):
        return [float(node.get(name, 0)) for name in names]

    match node.tag:
        case "rect":
            x, y, width, height, radius = read("x", "y", "width", "height", "rx")
            points = rounded(x, y, x + width, y + height, radius)
        case "ellipse":
            points = arc(*read("cx", "cy", "rx", "ry"))[:-1]
        case "text":
            points = [tuple(read("x", "y"))]
        case "path":
            return trace(node.get("d"))
        case _:
            return []
    return [points + points[:1]]


def _tangent(project, x, y):
    """The affine matrix that agrees with the projection near a point."""
    (e, f), across, down = project(x, y), project(x + 1, y), project(x, y + 1)
    a, b, c, d = across[0] - e, across[1] - f, down[0] - e, down[1] - f
    return a, b, c, d, e - a * x - c * y, f - b * x - d * y


def _outline(runs, project):
    def run(points):
        return "M" + "L".join("%.1f %.1f" % project(*point) for point in points) + "Z" * (points[0] == points[-1])

    return "".join(map(run, runs))


def _warped(node, project):
    project = _inside(node, project)
    style = {name: value for name, value in node.items() if name not in _GEOMETRY}
    for reference in {"clip-path", "mask"} & style.keys():
        source = ElementTree.fromstring(definition(style[reference]))
        style[reference] = define(source.tag, (_warped(child, project) for child in source))
    runs = _runs(node)
    if not runs:
        return element("g", (_warped(child, project) for child in node), **style)
    a, b, c, d, *_ = matrix = _tangent(project, *runs[0][0])
    if node.tag == "text":
        placing = "matrix(%g %g %g %g %g %g)" % matrix
        return element("text", escape(node.text), x=node.get("x"), y=node.get("y"), transform=placing, **style)
    scale = math.sqrt(abs(a * d - b * c))
    for length in {"stroke-width", "stroke-dasharray"} & style.keys():
        style[length] = " ".join(f"{value * scale:.2f}" for value in numbers(style[length]))
    return element("path", d=_outline(runs, project), **style)


def warp(project, *parts):
    """The drawing with each point (x, y) moved to `project(x, y)`. A `ramp_between` does not move with it."""
    return _warped(_parse(parts), project)


def _points(node, project, faint):
    if not faint and (node.get("filter") or node.get("class") == "lighting"):
        return
    project = _inside(node, project)
    yield from (project(*point) for run in _runs(node) for point in run)
    clip = node.get("clip-path")
    for child in ElementTree.fromstring(definition(clip)) if clip else node:
        yield from _points(child, project, faint)


def bounds(*parts, faint=False):
    """What a drawing covers, without its strokes; shadows and light count only when `faint`."""
    xs, ys = zip(*_points(_parse(join(parts)), lambda x, y: (x, y), faint))
    return Bounds(min(xs), min(ys), max(xs), max(ys))
