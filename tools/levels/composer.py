"""Composes a level: a board's outline, one to three kinds of piece, a motif for each, and the targets that follow."""

from collections import Counter
from random import Random

import shade
from kinds import CAGE, KINDS, get_along
from level_file import draw_board
from patterns import SHAPES, Cell

SIZES = ((9, 9), (9, 9), (9, 8), (8, 9), (8, 8), (7, 9), (9, 7))
MOST_TARGETS = 3
LEAST_ROOM = 26  # Plain tiles on the board at the start.
LEAST_PIECES = 12
PRESSURES = range(-3, 6)
DENSER_FROM = 301  # From here on the motifs are larger, and more levels have three kinds.

# How the colours and the layers of a motif's pieces vary over it.
BANDINGS = (lambda c: c.side, lambda c: c.up, lambda c: c.side + c.up, lambda c: c.side // 2 + c.up // 2)

COVERED = {}  # The further cells of a large piece.


class Unsuitable(Exception):
    """These choices make no good level."""


def choose_kinds(number, random):
    """The newest kind features in the levels after its first, and then takes its turn among the others."""
    known = [kind for kind in KINDS if kind.first_level <= number]
    newest = known[-1]
    age = number - newest.first_level
    chosen = [newest if age < 6 or random.random() < 0.3 else random.choice(known)]
    counts = (1, 2, 2) if number < 100 else (1, 2, 2, 2, 3, 3) if number < DENSER_FROM else (1, 2, 2, 3, 3, 3)
    wanted = 1 if age == 0 else random.choice(counts)
    for kind in random.sample(known, len(known)):
        if len(chosen) < wanted and all(get_along(kind, other) for other in chosen):
            chosen.append(kind)
    # Those with few places to go choose first, and overlays lie on what room is left.
    return sorted(chosen, key=lambda kind: (kind.overlay and not kind.casts_shadow, len(kind.motifs)))


class Composition:
    """Every choice but the pressure comes from the seed, so one design can be made easier or harder."""

    def __init__(self, number, attempt, pressure):
        self.random = Random(f"{number}/{attempt}")
        self.number, self.pressure = number, pressure
        self.colors = 3 if pressure < -2 else 5 if pressure > 1 else 4
        self.width, self.height = self.random.choice(SIZES)
        is_hole = SHAPES[self.random.choice(list(SHAPES))]
        self.cells = [Cell(x, y, self.width, self.height) for y in range(self.height) for x in range(self.width)]
        self.holes = {(cell.x, cell.y) for cell in self.cells if is_hole(cell)}
        self.blocks, self.shaded, self.targets = {}, set(), []

        kinds = choose_kinds(number, self.random)
        for index, kind in enumerate(kinds):
            self.add(kind, spare_targets=MOST_TARGETS - len(kinds) if index == 0 else 0)
        self.add_color_target()
        room = sum(self.is_open(cell.x, cell.y) for cell in self.cells)
        if room < LEAST_ROOM or len(self.blocks) < LEAST_PIECES:
            raise Unsuitable
        self.fill_shade()

    def fill_shade(self):
        """Lays a tile in each cell that no fall reaches before the pieces above it go."""
        cells = shade.unreached(self.width, self.height, self.holes, self.blocks)
        colors = shade.deal(cells, shade.even_weights(self.colors), shade.fixed_colors(self.blocks), self.random)
        self.blocks |= {cell: shade.tile(color) for cell, color in colors.items()}

    def is_free(self, x, y):
        return 0 <= x < self.width and y >= 0 and (x, y) not in self.holes and (x, y) not in self.blocks

    def is_open(self, x, y):
        """Whether a tile that can be played starts here."""
        block = self.blocks.get((x, y))
        has_tile = block is None or list(block) == ["overlay"]
        return has_tile and (x, y) not in self.holes and (x, y) not in self.shaded

    def add(self, kind, spare_targets):
        motif = kind.motifs[self.random.choice(list(kind.motifs))]
        banding = self.random.choice(BANDINGS)
        palette = self.random.sample(range(4), 4)
        palette = [color for color in palette if color < self.colors]
        if kind.name == "BallColored":
            palette = palette[: 1 + min(spare_targets, 1)]
        if kind.name == "BottlesBox" and self.colors < 4:
            raise Unsuitable

        growth = (self.pressure + 1) // 2 + (self.number >= DENSER_FROM)
        size = min(max(self.random.choice((1, 2)) + growth, 1), 3)
        layers = min(max(1 + self.number // 150 + self.pressure, 1), kind.layers)
        caged = self.cages(kind)
        placed = []
        for cell in filter(lambda cell: motif(cell, size), self.cells):
            block = self.block_of(kind, palette[banding(cell) % len(palette)], max(layers - banding(cell) % 2, 1))
            if caged and (cell.side + cell.up) % 2 == 0:
                block |= {"overlay": CAGE.name}
            if self.place(kind, cell, block):
                placed.append(block)
        if len(placed) < (6 if len(kind.motifs) > 10 else 2):
            raise Unsuitable
        self.targets.append(self.target_of(kind, placed))

    def cages(self, kind):
        """Whether some of the kind's pieces are caged: often while cages are new to it or where it has few places to
        go, and so is seldom seen, and now and then after."""
        age = self.number - max(kind.first_level, CAGE.first_level)
        often = age <= 30 or len(kind.motifs) < 3
        return kind.cageable and age > 0 and self.random.random() < (0.5 if often else 0.2)

    @staticmethod
    def block_of(kind, color, layer):
        if kind.overlay:
            return {"piece": "Item", "color": color, "overlay": kind.name} if kind.colored else {"overlay": kind.name}
        block = {"piece": kind.name} | ({"color": color} if kind.colored else {})
        return block | ({"layer": layer} if kind.layers else {})

    def place(self, kind, cell, block):
        footprint = [(cell.x, cell.y)]
        if kind.large:
            left = cell.x if cell.x == cell.side else cell.x - 1
            footprint = [(x, y) for y in (cell.y - 1, cell.y) for x in (left, left + 1)]
            if cell.side + 1 >= self.width // 2:
                return False
        if not all(self.is_free(*place) for place in footprint):
            return False
        if list(block) == ["overlay"] and footprint[0] in self.shaded:
            return False
        self.blocks |= dict.fromkeys(footprint, COVERED) | {footprint[0]: block}
        if kind.casts_shadow or block.get("overlay") == CAGE.name:  # A cage holds its piece up.
            self.shaded |= {(x, below) for x, y in footprint for below in range(y + 1, self.height)}
        return True

    def scaled(self, count):
        return max(round(count * 1.25**self.pressure), 1)

    def target_of(self, kind, placed):
        target = {"kind": kind.name}
        if kind.name == "BallColored":
            counts = Counter(block["color"] for block in placed)
            return target | {"count": [counts[color] for color in range(max(counts) + 1)]}
        if kind.gives:
            return target | {"count": [self.scaled(kind.gives)]}
        if kind.drops:
            spawn = {"chance": 4 + kind.drops // 2, "limited": True}
            return target | {"count": [len(placed) + self.scaled(kind.drops)], "spawn": spawn}
        return target | {"count": [len(placed) * kind.each]} if kind.each else target

    def add_color_target(self):
        counters = sum(sum(map(bool, target.get("count", [1]))) for target in self.targets)
        color, wanted = self.random.randrange(self.colors), self.random.random() < 0.3
        if counters < MOST_TARGETS and (wanted or self.pressure > 2):
            self.targets.append({"kind": "Colors", "count": [0] * color + [5 * self.scaled(7)]})

    def level(self):
        symbols = {kind.name: kind.symbol for kind in KINDS}
        board = draw_board(self.width, self.height, self.holes, self.blocks, symbols)
        return {"num": self.number, "moves": 30, "colors": self.colors, "targets": self.targets} | board
