"""Wide views: a palm garden, a beach, and the city at dusk."""

import random

from ..colours import CREAM, WHITE, dim, lit, mix
from ..furniture.celestial import glowing_moon, starfield
from ..furniture.plants import bush, peony
from ..furniture.seaside import palm_tree
from ..furniture.toys import toy_boat
from ..groups import at
from ..paint import blur, halo, ramp, soft
from ..shapes import circle, line, oval, path, poly, rect
from .camera import CANVAS, EYE, METRE
from .openings import cloud

LIT_WINDOW = "#ffdf94"


def palm_garden(width, height):
    half, bloom = width / 2, at(0, 0, peony("#ff8fb0"), scale=0.6)
    return [
        rect(-half, -height, width, height, 0, ramp("#62c0f5", "#cdf0ff", "#fff6dc")),
        cloud(0, -height * 0.74),
        cloud(half * 0.6, -height * 0.5, 0.6),
        path(f"M{-half} 0V-70Q{-half / 2} -110 0 -80T{half} -84V0Z", soft("#9fd8b0")),
        at(-half * 0.55, 0, palm_tree(210), scale=0.8),
        at(half * 0.62, 0, palm_tree(200, lean=-36), scale=0.66),
        [at(x, -6, bush(28, x, size=18, fruit=bloom)) for x in range(20 - int(half), int(half), 56)],
    ]


def beach(width, height):
    """Seen through an opening at floor level, so that its horizon is at the height of the eye."""
    half, horizon, shore = width / 2, -EYE[1] * METRE, -176
    surf = f"M{-half} {shore}" + f"q{width / 12} 12 {width / 6} 2t{width / 6} -2" * 3
    glints = "".join(f"M{x} {horizon + 14 + x * 7 % 76}h{14 + x % 17}" for x in range(-int(half), int(half), 31))
    return [
        rect(-half, -height, width, height + horizon + 1, 0, ramp("#6cc8f5", "#d4f2ff", "#fff0d6")),
        circle(-half * 0.3, horizon - 30, 90, halo("#fff3b0")),
        cloud(half * 0.35, horizon - 48, 0.9),
        path(f"M{half * .3} {horizon}q50 -30 96 -14t{half * .5} 0V{horizon}Z", soft("#8fc9b4")),
        rect(-half, horizon, width, -horizon, 0, ramp("#2fa8d8", "#6fe0dc", "#c4f5e4", "#c4f5e4")),
        line(glints, WHITE, 1.8, opacity=0.65),
        at(-half * 0.28, horizon + 22, toy_boat(), scale=0.55),
        path(f"{surf}V0H{-half}Z", ramp("#f2d6a0", "#ffeec4", "#f8dca8")),
        line(surf, WHITE, 6, opacity=0.85),
    ]


def _tower(chance, width, height, colour, lit_share):
    """Stands on the origin, to its right."""
    middle = width / 2
    crown = chance.choice(
        (
            poly([(4, 1), (middle, -width * 0.7), (width - 4, 1)], colour),
            [rect(width * 0.2, -14, width * 0.6, 15, 0, colour), line(f"M{middle} -14v-22", colour, 2)],
            oval(middle, 1, width * 0.36, width * 0.36, colour),
            None,
            None,
        )
    )
    spots = ((x, y) for x in range(6, width - 7, 10) for y in range(9, height, 14))
    windows = "".join(f"M{x} {y}h4.5v7h-4.5Z" for x, y in spots if chance.random() < lit_share)
    body = rect(0, 0, width, height, 0, ramp(colour, mix(colour, "#f09a9a", 0.35)))
    flank = rect(width - 6, 0, 6, height, 0, dim(colour, 0.15))
    return at(0, -height, crown, body, flank, path(windows or "M0 0", LIT_WINDOW, opacity=0.85))


def _skyline(foot, heights, colour, lit_share):
    chance, x = random.Random(colour), CANVAS.left
    while x < CANVAS.right:
        width = chance.randint(34, 62)
        yield at(x, foot, _tower(chance, width, chance.randint(*heights), colour, lit_share))
        x += width + chance.randint(-4, 12)


def city_at_dusk(foot):
    """Fills the canvas down to `foot`, in the frame's coordinates."""
    left, top, width, _ = CANVAS.rectangle
    sky = ramp((0, "#2c2a72"), (0.3, "#4f429c"), (0.5, "#a85fb0"), (0.66, "#f7869c"), (0.8, "#ffc48c"), (1, "#ffe0a8"))
    streaks = ((560, 112, 150), (860, 150, 120), (1150, 96, 170), (330, 70, 130), (760, 176, 90))
    return [
        rect(left, top, width, foot - top, 0, sky),
        starfield(left, top, width, 270, 130, CREAM),
        at(790, 72, glowing_moon(24)),
        [oval(x, y, reach, 7, lit("#ff9fb0", 0.3), opacity=0.5, filter=blur(4)) for x, y, reach in streaks],
        circle(800, 250, 190, halo("#fff0b8", 0.9)),
        list(_skyline(foot, (110, 190), "#b878b4", 0.1)),
        list(_skyline(foot, (70, 140), "#7f5aa4", 0.3)),
        list(_skyline(foot, (36, 92), "#54438a", 0.5)),
    ]
