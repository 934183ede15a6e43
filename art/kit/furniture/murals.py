"""Painted scenes for a child's walls: materials, like those of kit.room.materials."""

from .. import WHITE, at, circle, lit, path, poly, ramp, rect
from .toys import CANDY, cloud, hot_air_balloon, toy_fish


def _scattered(width, top, drawings, pitch=120):
    """The drawings in turn, bobbing up and down along the wall."""
    return [at(x, top + i * 67 % 110, drawings[i % len(drawings)]) for i, x in enumerate(range(50, int(width), pitch))]


def _bands(width, height, colours, crest, rise):
    """Bands that step down to the floor, each edged with repeats of `crest`, a relative outline 120 wide."""

    def band(index, colour):
        start = f"M{-index * 45 - 20} {height}V{height - rise + index * 46}"
        return path(start + crest * (int(width) // 120 + 3) + f"V{height}Z", ramp(colour, lit(colour, 0.15)))

    return [band(index, colour) for index, colour in enumerate(colours)]


def balloon_sky(width, height):
    balloons = [at(0, 0, hot_air_balloon(lit(colour, 0.35)), scale=0.6, opacity=0.7) for colour in CANDY]
    puffs = [at(0, 0, cloud(), scale=scale, opacity=0.75) for scale in (0.8, 0.5)]
    hills = _bands(width, height, ("#cdeec0", "#aee0ae"), "q60 -50 120 0", 160)
    sky = rect(0, 0, width, height, 0, ramp("#a9dcf8", "#e6f6fb"))
    return [sky, _scattered(width, 60, puffs, 95), _scattered(width, 36, balloons, 205), hills]


def pastel_peaks(width, height):
    def peak(colour, scale):
        cap = poly([(0, 0), (26, 40), (12, 32), (2, 46), (-10, 32), (-26, 40)], WHITE, opacity=0.85)
        return at(0, 0, poly([(0, 0), (260, 400), (-260, 400)], ramp(colour, lit(colour, 0.4))), cap, scale=scale)

    dots = [circle(0, 0, size, WHITE, opacity=0.8) for size in (3, 5, 2)]
    peaks = [peak("#d5c2f0", 1), peak("#f8bfc4", 0.9), peak("#b5e2d6", 1)]
    sky = rect(0, 0, width, height, 0, ramp("#ffdcc8", "#fff3dc"))
    return [sky, _scattered(width, 36, dots, 31), _scattered(width, 120, peaks, 135)]


def under_the_sea(width, height):
    fish = [at(0, 0, toy_fish(lit(colour, 0.3)), scale=0.65, opacity=0.65) for colour in CANDY]
    bubbles = [circle(0, 0, size, WHITE, opacity=0.55) for size in (4, 7, 3)]
    waves = _bands(width, height, ("#a4dfe8", "#86cde6", "#6fb8e2"), "q30 30 60 0" * 2, 210)
    water = rect(0, 0, width, height, 0, ramp("#c9f1e8", "#e6faf3"))
    return [water, _scattered(width, 40, bubbles, 43), _scattered(width, 70, fish, 150), waves]
