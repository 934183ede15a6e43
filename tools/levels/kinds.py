"""What the level maker knows of each kind of piece. content/Blocks/README.md gives their rules."""

from dataclasses import dataclass, field

from patterns import FIGURES, HEAPS, LOFTS, PERCHES, PLINTHS, POSTS

ANYWHERE = HEAPS | FIGURES


@dataclass(frozen=True)
class Kind:
    name: str
    symbol: str
    first_level: int
    motifs: dict = field(compare=False)
    layers: int = 0
    colored: bool = False
    large: bool = False
    overlay: bool = False
    casts_shadow: bool = False  # The cells below it start empty.
    passes_refill: bool = False  # Tiles dropped in at the top pass it, but none that rest above it.
    cageable: bool = False  # It has rules of its own for when a cage lies over it.
    each: int = 0  # Its target is a number: this many for each piece placed.
    drops: int = 0  # This many more come with the refill.
    gives: int = 0  # It never leaves, and its target is a number around this.
    clashes: tuple = ()


PERMANENT = ("Aquarium", "DuckBubble", "BalloonPump", "BirdHouse")

KINDS = (
    Kind("BallItemNoncolor", "Q", 1, ANYWHERE, each=1, drops=14),
    Kind("Crate", "C", 4, ANYWHERE, layers=4, casts_shadow=True),
    Kind("GlassSquare", "O", 11, ANYWHERE, overlay=True),
    Kind("Aquarium", "A", 21, POSTS, gives=20),
    Kind("BallColored", "B", 31, ANYWHERE, colored=True, each=1, cageable=True),
    Kind("Ingredient", "S", 41, PERCHES, each=1, drops=2, clashes=PERMANENT, cageable=True),
    Kind("TableLamp", "L", 51, ANYWHERE, cageable=True),
    Kind("Leaves", "V", 61, ANYWHERE, layers=3, casts_shadow=True),
    Kind("BoxColored", "X", 71, HEAPS, layers=2, colored=True, casts_shadow=True, cageable=True),
    Kind("FishPond", "F", 81, FIGURES),
    Kind("IngredientBig", "T", 91, LOFTS, large=True, clashes=PERMANENT, cageable=True),
    Kind("CanStack", "N", 101, PLINTHS, large=True, each=9),
    Kind("Flower", "W", 121, ANYWHERE, cageable=True),
    Kind("Plank", "K", 131, FIGURES, layers=2, casts_shadow=True, passes_refill=True),
    Kind("Cage", "E", 141, FIGURES, colored=True, overlay=True, casts_shadow=True),
    Kind("BirdCage", "D", 161, PLINTHS, large=True, each=1),
    Kind("RingBox", "R", 181, FIGURES, cageable=True),
    Kind("BottlesBox", "M", 201, PLINTHS, large=True, each=4),
    Kind("JellySpreading", "J", 221, HEAPS, casts_shadow=True),
    Kind("Pot", "P", 241, ANYWHERE, cageable=True),
    Kind("Bricks", "Z", 261, ANYWHERE, layers=3),
    Kind("Stone", "S", 281, HEAPS | POSTS, casts_shadow=True, cageable=True),
    Kind("DuckBubble", "U", 321, POSTS, gives=14, clashes=("GlassSquare",)),
    Kind("Honey", "H", 351, ANYWHERE, casts_shadow=True, cageable=True),
    Kind("Vault", "V", 401, ANYWHERE, cageable=True),
    Kind("LightingSeries", "L", 451, ANYWHERE, casts_shadow=True),
    Kind("BottlesBoxSingle", "G", 501, PLINTHS, colored=True, large=True, each=4),
    Kind("BalloonPump", "P", 551, POSTS, gives=14, clashes=("BallItemNoncolor",)),
    Kind("FighterJet", "J", 601, FIGURES, each=1, drops=12),
    Kind("HandwashBubbles", "H", 651, POSTS | PERCHES, clashes=("GlassSquare", "DuckBubble")),
    Kind("CatCollect", "T", 701, HEAPS, casts_shadow=True, cageable=True),
    Kind("IceBreak", "I", 751, FIGURES | POSTS, cageable=True),
    Kind("BirdHouse", "B", 801, POSTS, gives=16, cageable=True),
    Kind("ButterFly", "Y", 851, ANYWHERE, colored=True, cageable=True),
    Kind("ParcelBox", "G", 901, ANYWHERE, cageable=True),
)


CAGE = next(kind for kind in KINDS if kind.name == "Cage")


def get_along(a, b):
    return a != b and a.name not in b.clashes and b.name not in a.clashes
