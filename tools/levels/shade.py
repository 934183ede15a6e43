"""The cells that no fall reaches at the start, and the tiles that the level maker lays in them.

The board hands back the random tiles below a piece that is held in place, a fixed piece or a caged one, and nothing
comes down to those cells until it goes. So the maker puts a tile of its own choosing in each of them.
"""

from random import Random
from string import ascii_uppercase

from kinds import CAGE, KINDS
from level_file import COMMON_LEGEND

BY_NAME = {kind.name: kind for kind in KINDS}
LARGEST_CALM_GROUP = 4  # A group of five would hand out a rocket before the first move.
COVERED = "+"


def holds(block):
    """Whether the piece stays where it is, and with it what rests on it."""
    kind = BY_NAME.get(block.get("piece"))
    return block.get("overlay") == CAGE.name or (kind is not None and kind.casts_shadow)


def passes_refill(block):
    kind = BY_NAME.get(block.get("piece"))
    return kind is not None and kind.passes_refill and block.get("overlay") != CAGE.name


def footprint(place, block):
    kind = BY_NAME.get(block.get("piece"))
    x, y = place
    return [(x + dx, y + dy) for dy in (0, 1) for dx in (0, 1)] if kind and kind.large else [place]


def unreached(width, height, holes, blocks):
    """The cells that hold a random tile in the file and stand below a piece that holds them off, top row first. A
    piece that the refill passes holds them off only when something rests on it."""
    held = {cell: block for place, block in blocks.items() if holds(block) for cell in footprint(place, block)}
    cells = []
    for x in range(width):
        below = above = False
        for y in range(height):
            place = (x, y)
            if below and place not in holes and place not in blocks:
                cells.append(place)
            if place in held:
                below = below or above or not passes_refill(held[place])
            above = above or place not in holes
    return sorted(cells, key=lambda cell: (cell[1], cell[0]))


def deal(cells, weights, fixed, random):
    """A colour for each cell, drawn as the board draws its own, so that no group of fixed colours is large enough for
    a bonus. `fixed` gives the colours that the design already sets."""
    colors = {}

    def group_of(start):
        group, edge = {start}, [start]
        while edge:
            x, y = edge.pop()
            for near in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                known = colors.get(near, fixed.get(near))
                if near not in group and known == colors[start]:
                    group.add(near)
                    edge.append(near)
        return group

    for cell in cells:
        choices = [color for color, weight in enumerate(weights) if weight > 0]
        while True:
            colors[cell] = random.choices(choices, [weights[color] for color in choices])[0]
            if len(group_of(cell)) <= LARGEST_CALM_GROUP or len(choices) == 1:
                break
            choices.remove(colors[cell])
    return colors


def even_weights(colors):
    """Those of a level that deals the first so many colours equally often."""
    return [1] * colors + [0] * (6 - colors)


def weights_of(level):
    return level.get("weights") or even_weights(level["colors"])


def tile(color):
    return {"piece": "Item", "color": color}


def read_board(level):
    """The holes and the placed blocks of a level file, with the further cells of a large piece as `COVERED`."""
    legend = COMMON_LEGEND | level.get("legend", {})
    holes, blocks = set(), {}
    for y, row in enumerate(level["rows"]):
        for x, symbol in enumerate(row):
            if symbol == COVERED:
                blocks[(x, y)] = {}
            elif legend[symbol] is None:
                holes.add((x, y))
            elif legend[symbol]:
                blocks[(x, y)] = legend[symbol]
    return holes, blocks


def fixed_colors(blocks):
    return {place: block["color"] for place, block in blocks.items() if block.get("piece") == "Item"}


def filled(level):
    """The level with a tile in each cell that no fall reaches, written in the symbols that it already uses."""
    holes, blocks = read_board(level)
    rows = [list(row) for row in level["rows"]]
    cells = unreached(len(rows[0]), len(rows), holes, blocks)
    colors = deal(cells, weights_of(level), fixed_colors(blocks), Random(f"{level['num']}/shade"))
    legend = dict(level.get("legend", {}))
    for (x, y), color in colors.items():
        rows[y][x] = symbol_of(tile(color), legend)
    return level | {"legend": legend, "rows": ["".join(row) for row in rows]}


def symbol_of(block, legend):
    """The symbol that means this block, taken into the level's legend when the common one has none free for it."""
    known = COMMON_LEGEND | legend
    found = next((symbol for symbol, entry in known.items() if entry == block), None)
    if found:
        return found
    symbol = next(letter for letter in ascii_uppercase if letter not in known)
    legend[symbol] = block
    return symbol
