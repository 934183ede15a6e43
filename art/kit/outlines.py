"""Outlines as lists of points."""

import functools
import math
import re

_COMMAND = re.compile(r"([a-df-zA-DF-Z])([^a-df-zA-DF-Z]*)")
_NUMBER = re.compile(r"-?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?")
_AXES = {"M": "xy", "L": "xy", "H": "x", "V": "y", "Q": "xyxy", "T": "xy", "C": "xyxyxy", "S": "xyxy", "A": "-----xy"}


def numbers(markup):
    return [float(value) for value in _NUMBER.findall(markup)]


def _steps(length):
    return max(3, min(24, round(1.2 * math.sqrt(length))))


def arc(x, y, radius_x, radius_y, start=0, sweep=math.tau):
    count = _steps(max(radius_x, radius_y) * math.pi / 2) * math.ceil(abs(sweep) / (math.pi / 2) - 1e-6)
    angles = (start + sweep * i / count for i in range(count + 1))
    return [(x + radius_x * math.cos(angle), y + radius_y * math.sin(angle)) for angle in angles]


def rounded(left, top, right, bottom, radius):
    radius = min(radius, (right - left) / 2, (bottom - top) / 2)
    if radius <= 0:
        return [(right, bottom), (left, bottom), (left, top), (right, top)]
    centres = rounded(left + radius, top + radius, right - radius, bottom - radius, 0)
    quarter = math.pi / 2
    return [point for i, centre in enumerate(centres) for point in arc(*centre, radius, radius, i * quarter, quarter)]


def hull(points):
    """The convex outline around the points, always wound the same way."""

    def turns_left(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) > (b[1] - a[1]) * (c[0] - a[0])

    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) > 1 and not turns_left(chain[-2], chain[-1], point):
                chain.pop()
            chain.append(point)
        return chain[:-1]

    points = sorted(points)
    return half(points) + half(reversed(points))


def _bezier(controls):
    def point(share):
        row = controls
        while len(row) > 1:
            row = [(ax + (bx - ax) * share, ay + (by - ay) * share) for (ax, ay), (bx, by) in zip(row, row[1:])]
        return row[0]

    count = _steps(sum(map(math.dist, controls, controls[1:])))
    return [point(i / count) for i in range(1, count + 1)]


def _arc_between(start, end, radius_x, radius_y, large, clockwise):
    half_x, half_y = (start[0] - end[0]) / 2 / radius_x, (start[1] - end[1]) / 2 / radius_y
    reach = math.hypot(half_x, half_y)
    if reach > 1:
        radius_x, radius_y, half_x, half_y = radius_x * reach, radius_y * reach, half_x / reach, half_y / reach
    offset = math.sqrt(max(0, 1 / reach**2 - 1)) * (-1 if large == clockwise else 1)
    centre_x, centre_y = offset * half_y, -offset * half_x
    first = math.atan2(half_y - centre_y, half_x - centre_x)
    sweep = (math.atan2(-half_y - centre_y, -half_x - centre_x) - first) % math.tau - (0 if clockwise else math.tau)
    x, y = (start[0] + end[0]) / 2 + centre_x * radius_x, (start[1] + end[1]) / 2 + centre_y * radius_y
    return arc(x, y, radius_x, radius_y, first, sweep)


def _commands(outline):
    """Each command with one set of arguments."""
    for letter, arguments in _COMMAND.findall(outline):
        if letter in "Zz":
            yield "Z", []
            continue
        values, count = numbers(arguments), len(_AXES[letter.upper()])
        for first in range(0, len(values), count):
            yield letter, values[first : first + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


@functools.cache
def trace(outline):
    """An SVG outline as runs of points. A closed run ends where it began."""
    runs, here, handle = [], (0, 0), (0, 0)
    for letter, values in _commands(outline):
        command = letter.upper()
        if letter.islower():
            origin = {"x": here[0], "y": here[1], "-": 0}
            values = [value + origin[axis] for value, axis in zip(values, _AXES[command])]
        points = list(zip(values[::2], values[1::2]))
        if command in "TS":
            points.insert(0, (2 * here[0] - handle[0], 2 * here[1] - handle[1]))
        match command:
            case "M":
                runs.append(points)
            case "L":
                runs[-1] += points
            case "H":
                runs[-1].append((values[0], here[1]))
            case "V":
                runs[-1].append((here[0], values[0]))
            case "A":
                runs[-1] += _arc_between(here, values[5:], *values[:2], *values[3:5])
            case "Z":
                runs[-1].append(runs[-1][0])
            case _:
                runs[-1] += _bezier([here, *points])
        here = runs[-1][-1]
        handle = points[-2] if command in "QTCS" else here
    return runs
