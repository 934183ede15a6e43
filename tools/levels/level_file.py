"""Reads and writes level files in the layout that a person would give them."""

import json
from pathlib import Path
from string import ascii_uppercase

ROOT = Path(__file__).resolve().parents[2]
COMMON_LEGEND = json.loads((ROOT / "content/Settings/LevelLegend.json").read_text())
KEY_ORDER = ("num", "moves", "colors", "weights", "stars", "targets", "legend", "rows", "simulationAggregate")


def path_of(number):
    return ROOT / f"content/Levels/Level_{number}.json"


def read(number):
    return json.loads(path_of(number).read_text())


def write(level):
    def spell(key):
        value = level[key]
        if key == "legend":
            lines, brackets = [f"{json.dumps(symbol)}: {json.dumps(block)}" for symbol, block in value.items()], "{}"
        else:
            lines, brackets = [json.dumps(entry) for entry in value], "[]"
        inside = lines[0] if len(lines) == 1 else "\n    " + ",\n    ".join(lines) + "\n  "
        return f'"{key}": {brackets[0]}{inside}{brackets[1]}'

    keys = [key for key in KEY_ORDER if level.get(key)]
    numbers = ", ".join(f'"{key}": {json.dumps(level[key])}' for key in keys if key in KEY_ORDER[:5])
    members = [numbers] + [spell(key) for key in keys if key in KEY_ORDER[5:]]
    path_of(level["num"]).write_text("{\n  " + ",\n  ".join(members) + "\n}\n")


def draw_board(width, height, holes, blocks, preferred_symbols):
    """The rows of a board, with a legend for whatever the common one lacks."""
    legend = {}

    def symbol_at(place):
        if place in holes or place not in blocks:
            return "_" if place in holes else "."
        block = blocks[place]
        known = {"+": {}} | COMMON_LEGEND | legend
        for symbol, entry in known.items():
            if entry == block:
                return symbol
        piece, overlay = block.get("piece"), block.get("overlay")
        if piece in preferred_symbols and overlay:  # A caged piece is its own letter in lower case.
            choices = preferred_symbols[piece].lower() + ascii_uppercase
        else:
            choices = preferred_symbols.get(overlay or piece, "") + ascii_uppercase
        symbol = next(choice for choice in choices if choice not in known)
        legend[symbol] = block
        return symbol

    rows = ["".join(symbol_at((x, y)) for x in range(width)) for y in range(height)]
    return {"legend": legend, "rows": rows}
