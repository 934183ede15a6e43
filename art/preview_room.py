#!/usr/bin/python3
"""Draws a room shabby, half done, finished in each option and with its anchors, all in one picture."""

import argparse
import importlib
import subprocess
from pathlib import Path

from kit import INK, WHITE, at, circle, clipped, join, rect, text
from kit.room.camera import CANVAS, FRAME
from kit.svg import document

COLUMNS = 2


def anchors(room):
    return [at(*task.anchor, circle(0, 0, 20, WHITE), text(0, 6, room.task_id(task), 17, INK)) for task in room.tasks]


def whole_canvas(drawing):
    scale = FRAME.bottom / CANVAS.size[1]
    return at(
        -CANVAS.left * scale, -CANVAS.top * scale, clipped(rect(*CANVAS.rectangle, 0, WHITE), drawing), scale=scale
    )


VIEWS = {
    "shabby": lambda room: room.picture(done=0),
    "half": lambda room: room.picture(option=1, done=len(room.tasks) // 2),
    "1": lambda room: room.picture(option=0),
    "2": lambda room: room.picture(option=1),
    "3": lambda room: room.picture(option=2),
    "anchors": lambda room: whole_canvas([room.picture(), anchors(room)]),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("room", type=Path, help="its module, such as art/rooms/a01_living_room.py")
    parser.add_argument("png", type=Path)
    parser.add_argument("--views", nargs="+", choices=VIEWS, default=list(VIEWS))
    arguments = parser.parse_args()
    room = importlib.import_module(f"rooms.{arguments.room.stem}").room
    width, height = FRAME.size
    panels = [
        at(i % COLUMNS * width, i // COLUMNS * height, clipped(rect(*FRAME.rectangle, 0, WHITE), VIEWS[view](room)))
        for i, view in enumerate(arguments.views)
    ]
    columns, rows = min(COLUMNS, len(panels)), -(-len(panels) // COLUMNS)
    svg = document(join(panels), (0, 0, columns * width, rows * height), 1.5 / columns)
    subprocess.run(["rsvg-convert", "--unlimited", "-o", arguments.png], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
