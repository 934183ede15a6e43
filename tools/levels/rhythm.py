"""The win rate aimed at for each level: a trend that falls from stretch to stretch, and from level 30 on a hard level
in each ten, followed by a breather."""

import math

# The first and last level of each stretch, and its mean. The last goes on, so that a level can be added past the last.
STRETCHES = ((1, 20, 1), (21, 100, 0.75), (101, 300, 0.62), (301, math.inf, 0.5))
# The trend runs straight between these points, so that the stretches' means come out right, and stays at the last.
TREND = ((21, 0.78), (100, 0.72), (300, 0.53), (1000, 0.47))
FIRST_HARD = 30
HARD = 0.32  # The middle of the band from 25% to 40%.
LIFT = 0.12  # How far above the trend, or the stretch's mean where that is higher, a breather is.


def trend(number):
    for (start, high), (end, low) in zip(TREND, TREND[1:]):
        if number <= end:
            return high + (low - high) * (max(number, start) - start) / (end - start)
    return TREND[-1][1]


def is_hard(number):
    """One level of each ten, from the fifth to the ninth, so that its breather is in the same ten and the ten's first
    level, where a new kind is often taught, stays gentle."""
    ten = number // 10
    return number >= FIRST_HARD and number % 10 == 4 + 3 * ten % 5


def is_breather(number):
    return is_hard(number - 1)


def goal_of(number, teaching=False):
    """The others of a ten make up for its hard level and breather, so the ten's mean keeps to the trend. A piece's
    first level is a breather too."""
    first, _, stretch_mean = stretch_of(number)
    if first == 1:
        return 1
    level_trend = trend(number)
    breather = min(max(level_trend, stretch_mean) + LIFT, 0.92)
    if is_hard(number):
        return HARD
    if is_breather(number) or teaching:
        return breather
    if number < FIRST_HARD:
        return level_trend
    return (10 * level_trend - HARD - breather) / 8


def stretch_of(number):
    return next(stretch for stretch in STRETCHES if stretch[0] <= number <= stretch[1])
