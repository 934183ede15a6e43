"""The palette, and the two ways in which a colour changes: light is warm, shade is plum."""

WHITE = "#ffffff"
LIGHT = "#fffaf0"
SHADE = "#3a1d4d"
INK = "#46294f"
CREAM = "#fff6e6"
GOLD = "#ffc531"
WOOD = "#d9954f"
PINK = "#ff7fc0"

RED = "#f2495c"
YELLOW = "#ffc229"
GREEN = "#55c34a"
BLUE = "#2f9ff3"
PURPLE = "#a862ec"
ORANGE = "#ff8a2b"
HUES = (RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE)


def _channels(colour):
    digits = colour.removeprefix("#")
    return bytes.fromhex(digits if len(digits) == 6 else "".join(digit * 2 for digit in digits))


def mix(start, end, amount):
    """The colour that lies `amount` (0 to 1) of the way from `start` to `end`."""
    return "#" + bytes(round(a + (b - a) * amount) for a, b in zip(_channels(start), _channels(end))).hex()


def lit(colour, amount):
    return mix(colour, LIGHT, amount)


def dim(colour, amount):
    return mix(colour, SHADE, amount)
