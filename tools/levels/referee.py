"""Has the reference player play levels, on all cores."""

import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

from level_file import ROOT

BATCH = 8


def play(numbers, seeds, moves=None, jobs=os.cpu_count()):
    """For each level, the moves that each seed took to win, or None where it lost. `moves` replaces the limit."""

    def play_batch(batch):
        command = [ROOT / "build/hollivar-player", f"--first-seed={seeds.start}", f"--seeds={len(seeds)}"]
        command += [f"--moves={moves}"] if moves else []
        output = subprocess.run(command + list(map(str, batch)), stdout=subprocess.PIPE, text=True, check=True).stdout
        return [json.loads(line) for line in output.splitlines()]

    numbers = list(numbers)
    with ThreadPoolExecutor(jobs) as pool:
        batches = pool.map(play_batch, (numbers[i : i + BATCH] for i in range(0, len(numbers), BATCH)))
        return {result["level"]: result["moves"] for batch in batches for result in batch}


def win_rate(results, moves):
    return sum(used is not None and used <= moves for used in results) / len(results)
