#!/usr/bin/env python3
"""Tunes the levels' moves by the reference player's results, then measures them afresh and plots the win rates.

With --compose it first replaces every level that is not designed by hand with a new composition. With --fill it first
lays a tile in each cell of a composed level that no fall reaches, and tunes only the levels that this changed.
"""

import argparse
import json
import os
from dataclasses import dataclass
from statistics import mean

import chart
import level_file
import referee
import rhythm
import shade
from composer import PRESSURES, Composition, Unsuitable
from kinds import KINDS

LAST_LEVEL = json.loads((level_file.ROOT / "content/Settings/GameSettings.json").read_text())["MatchLevelMax"]
BY_HAND = set(range(1, 31)) | {kind.first_level for kind in KINDS}
MOVES = range(15, 41)

TOLERANCE = 0.07
HARD_TOLERANCE = 0.04  # A hard level must stay inside its band.

SCREENING_SEEDS = range(1, 13)
TUNING_SEEDS = range(101, 221)
HARD_TUNING_SEEDS = range(101, 501)  # A hard level's band is narrow.
MEASURING_SEEDS = range(1001, 1201)


def goal_of(number):
    return rhythm.goal_of(number, teaching=number > 30 and number in BY_HAND)


def tolerance_of(number):
    return HARD_TOLERANCE if rhythm.is_hard(number) else TOLERANCE


def pressure_for(goal):
    """Harder goals start from a denser design, so that they are not made only by taking moves away."""
    return min(max(round((0.8 - goal) * 8), PRESSURES[0]), PRESSURES[-1])


def best_moves(number, results):
    """The limit that comes nearest to the goal. The first levels get room to spare, for players still learning."""
    nearest = min(MOVES, key=lambda moves: abs(referee.win_rate(results, moves) - goal_of(number)))
    return min(nearest + 1, MOVES[-1]) if number <= 20 else nearest


def record(number, results):
    level = level_file.read(number)
    level["moves"] = moves = best_moves(number, results)
    chance = round(100 * referee.win_rate(results, moves))
    level["simulationAggregate"] = [{"level": number, "moves": moves, "winChance": chance, "runs": len(results)}]
    level_file.write(level)


@dataclass
class Draft:
    """The search for one level: a design is made harder or easier a few times before another is tried."""

    number: int
    attempt: int = -1
    pressure: int = 0
    tried: tuple = ()

    def __post_init__(self):
        self.start_over()

    def write(self, taken):
        while True:
            try:
                level = Composition(self.number, self.attempt, self.pressure).level()
                if taken.setdefault(repr((level["rows"], level["targets"])), self.number) == self.number:
                    return level_file.write(level)
            except Unsuitable:
                pass
            self.start_over()

    def start_over(self):
        self.attempt, self.pressure, self.tried = self.attempt + 1, pressure_for(goal_of(self.number)), ()

    def fits(self, results, margin):
        """Whether some limit well inside the allowed ones meets the goal. If none does, the draft moves on."""
        goal, tolerance = goal_of(self.number), tolerance_of(self.number)
        too_easy = referee.win_rate(results, MOVES[0] + margin) > goal + tolerance
        too_hard = referee.win_rate(results, MOVES[-1] - margin) < goal - tolerance
        if too_easy or too_hard:
            self.tried += (self.pressure,)
            self.pressure += 1 if too_easy else -1
            if self.pressure in self.tried or self.pressure not in PRESSURES:
                self.start_over()
        return not (too_easy or too_hard)


def tune(numbers, jobs):
    hard = [number for number in numbers if rhythm.is_hard(number)]
    results = referee.play(sorted(set(numbers) - set(hard)), TUNING_SEEDS, MOVES[-1], jobs)
    return results | referee.play(hard, HARD_TUNING_SEEDS, MOVES[-1], jobs)


def compose(numbers, jobs):
    drafts, taken = {number: Draft(number) for number in numbers}, {}
    while drafts:
        print(f"{len(drafts)} levels to compose", flush=True)
        for draft in drafts.values():
            draft.write(taken)
        screened = referee.play(drafts, SCREENING_SEEDS, MOVES[-1], jobs)
        promising = [number for number, results in screened.items() if drafts[number].fits(results, margin=2)]
        for number, results in tune(promising, jobs).items():
            if drafts[number].fits(results, margin=0):
                record(number, results)
                del drafts[number]


def fill(numbers):
    """The levels that needed a tile where no fall reaches, now that they have one."""
    changed = []
    for number in numbers:
        level = level_file.read(number)
        mended = shade.filled(level)
        if number not in BY_HAND and mended["rows"] != level["rows"]:
            level_file.write(mended)
            changed.append(number)
    return changed


def measure(numbers, jobs):
    played = referee.play(numbers, MEASURING_SEEDS, jobs=jobs)
    rates = {number: referee.win_rate(results, MOVES[-1]) for number, results in played.items()}
    (level_file.ROOT / "build/win_rates.svg").write_text(chart.plot(rates))
    report(rates)
    return rates


def report(rates):
    """How closely the rates keep to the rhythm, stretch by stretch."""
    for first, last, _ in rhythm.STRETCHES:
        numbers = [number for number in sorted(rates) if first <= number <= last]
        if not numbers:
            continue
        stretch_mean = mean(rates[number] for number in numbers)
        hard = [number for number in numbers if rhythm.is_hard(number)]
        banded = sum(0.25 <= rates[number] <= 0.4 for number in hard)
        breathers = [number for number in numbers if rhythm.is_breather(number)]
        above = sum(rates[number] > stretch_mean for number in breathers)
        lowest = min(numbers, key=rates.get)
        print(
            f"{first}-{min(last, LAST_LEVEL)}: mean {stretch_mean:.0%}, {banded} of {len(hard)} hard levels at 25-40%, "
            f"{above} of {len(breathers)} breathers above the mean, the lowest {lowest} at {rates[lowest]:.0%}"
        )
    print("Plotted in build/win_rates.svg")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("levels", type=int, nargs="*", default=range(1, LAST_LEVEL + 1), help="all when not given")
    parser.add_argument("--compose", action="store_true")
    parser.add_argument("--fill", action="store_true")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    composed = [number for number in options.levels if options.compose and number not in BY_HAND]
    compose(composed, options.jobs)
    kept = sorted(set(options.levels) - set(composed))
    if options.fill:
        kept = fill(kept)
    for number, results in tune(kept, options.jobs).items():
        record(number, results)
    measure(options.levels, options.jobs)


if __name__ == "__main__":
    main()
