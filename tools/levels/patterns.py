"""The outlines of boards and the motifs that pieces are laid out in. Each is a test of a cell, alike on both sides."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Cell:
    x: int
    y: int
    width: int
    height: int

    @property
    def side(self):
        """Columns between it and the nearer wall."""
        return min(self.x, self.width - 1 - self.x)

    @property
    def axis(self):
        """Columns between it and the middle column or columns."""
        return (self.width - 1) // 2 - self.side

    @property
    def up(self):
        return self.height - 1 - self.y

    @property
    def belt(self):
        """Rows between it and the middle row or rows."""
        return (self.height - 1) // 2 - min(self.y, self.up)


# Where the holes are.
SHAPES = {
    "square": lambda c: False,
    "rounded": lambda c: c.side == 0 and 0 in (c.y, c.up),
    "octagon": lambda c: c.side + min(c.y, c.up) < 2,
    "roof": lambda c: c.side + c.y < 2,
    "gable": lambda c: c.side + c.y < 3,
    "bowl": lambda c: c.side + c.up < 2,
    "funnel": lambda c: c.side + c.up < 3,
    "heart": lambda c: c.side + c.up < 3 or (c.y == 0 and 0 in (c.side, c.axis)),
    "hourglass": lambda c: c.side + c.belt < 2,
    "spool": lambda c: c.side == 0 and c.belt < 2,
    "crown": lambda c: c.y == 0 and c.side % 2 == 1,
    "horns": lambda c: c.axis + c.y < 2,
    "cup": lambda c: c.axis < 2 and c.y < 2 and c.side > 1,
    "arch": lambda c: c.axis + c.up < 2,
    "table": lambda c: c.up < 2 and c.side > 2,
    "mushroom": lambda c: (c.side < 2 and c.up < 2) or c.side + c.y < 1,
    "bottle": lambda c: c.side < 2 and c.y < 2,
    "cross": lambda c: c.side == 0 and min(c.y, c.up) < 2,
    "bow": lambda c: c.axis + min(c.y, c.up) < 2 and c.side > 2,
    "shield": lambda c: c.side + c.up < 2 or (c.y == 0 and c.axis < 2),
    "twins": lambda c: c.axis == 0 and c.width % 2 == 1 and c.up < 4,
}

# The motifs grow with k, from 1 to 3.
HEAPS = {
    "floor": lambda c, k: c.up <= k,
    "pyramid": lambda c, k: c.axis + c.up <= k + 1,
    "valley": lambda c, k: c.side + c.up <= k + 1,
    "towers": lambda c, k: c.side < 2 and c.up <= k + 1,
    "walls": lambda c, k: c.side == 0 and c.up <= 2 * k + 1,
    "keep": lambda c, k: c.axis < 2 and c.up <= k + 1,
    "comb": lambda c, k: c.up == 0 or (c.side % 2 == 0 and c.up <= k + 1),
    "hills": lambda c, k: abs(c.side - 1.5) + c.up <= k + 1,
    "basin": lambda c, k: c.up < (k + 1) // 2 or (c.side == 0 and c.up <= k + 3),
    "anchor": lambda c, k: c.up == 0 or (c.axis == 0 and c.up <= k + 2) or (c.side == 0 and c.up <= k),
    "battlements": lambda c, k: c.up < k or (c.up == k and c.side % 2 == 0),
}

FIGURES = {
    "band": lambda c, k: 2 <= c.up <= 2 + k // 2,
    "block": lambda c, k: c.axis <= 1 + k // 3 and 1 <= c.up <= k + 2,
    "diamond": lambda c, k: c.axis + abs(c.up - 3) <= 2 + k // 3,
    "ring": lambda c, k: 3 - k // 2 <= c.axis + abs(c.up - 3) <= 3,
    "frame": lambda c, k: max(c.axis, abs(c.up - 2)) == 2,
    "chevron": lambda c, k: 0 <= c.up - c.axis <= k // 2 + 1,
    "peak": lambda c, k: 0 <= c.up - c.side <= k // 2 + 1,
    "saltire": lambda c, k: c.axis == abs(c.up - 3) or (k > 1 and c.up == 0),
    "plus": lambda c, k: (c.axis == 0 and c.up <= k + 3) or c.up == 2,
    "wings": lambda c, k: c.side < 2 and 1 <= c.up <= k + 2,
    "chequers": lambda c, k: (c.side + c.up) % 2 == 0 and c.up <= k + 1,
    "rungs": lambda c, k: c.up % 2 == 0 and c.up <= 2 * k and c.side > 0 and c.y > 1,
    "stripes": lambda c, k: c.side % 2 == 1 and c.up <= k + 2,
    "lattice": lambda c, k: c.side % 2 == 1 and c.up % 2 == 1 and c.up <= 2 * k + 1 and c.y > 0,
    "zigzag": lambda c, k: (c.up + c.side % 2) % 3 == 1 and c.up <= 3 * k - 1 and c.y > 1,
}

# A few single places, for pieces that stay.
POSTS = {
    "corners": lambda c, k: c.side + c.up <= 1 and c.side == 0,
    "footlights": lambda c, k: c.up == 0 and c.side % 2 == 0,
    "sconces": lambda c, k: c.side == 0 and c.up in (1, 3, 5),
    "pair": lambda c, k: c.side == 2 and c.up == 2,
    "quartet": lambda c, k: c.side == 1 and c.up in (1, 4),
    "altar": lambda c, k: c.up == 0 and c.axis < 2,
    "triangle": lambda c, k: (c.side, c.up) == (1, 0) or (c.axis, c.up) == (0, 3),
}

# Near the top, for pieces that must be brought down.
PERCHES = {
    "ends": lambda c, k: c.y == 1 and c.side == 1,
    "row": lambda c, k: c.y == 0 and c.side % 2 == 1,
    "swoop": lambda c, k: c.side in (0, 2) and c.y == c.side,
    "crest": lambda c, k: c.axis < 2 and c.y == c.axis,
}

# The lower outer cell of each piece of two by two cells.
PLINTHS = {
    "corners": lambda c, k: (c.side, c.up) == (0, 0),
    "row": lambda c, k: c.side in (0, 2) and c.up == 0,
    "inset": lambda c, k: (c.side, c.up) == (1, 1),
    "stacks": lambda c, k: c.side == 0 and c.up in (0, 2),
    "stairs": lambda c, k: (c.side, c.up) in ((0, 2), (2, 0)),
    "middle": lambda c, k: c.side == 2 and c.up in (0, 2)[: 1 + k // 2],
}

LOFTS = {"loft": lambda c, k: (c.side, c.y) == (1, 1), "attic": lambda c, k: (c.side, c.y) == (2, 2)}
