#!/usr/bin/env python3
"""Takes a picture of each level given as it stands at its start, from a save that has reached it, and puts them
together on a contact sheet.

    tools/levels/pictures.py --into /tmp/sheet 105 250 399     writes /tmp/sheet/level_105.png ... and sheet.png
"""

import argparse
import base64
import json
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from level_file import ROOT

SETTLE = 6  # Seconds for the board to fill and the start popup to close.


def open_save_at(data_dir, number):
    """A new save, moved on to the level, with the tutorials that come before it seen."""
    save = data_dir / "PlayerProgression.json"
    record = json.loads(base64.b64decode(save.read_text()))
    record |= {"MatchLevelNum": number, "TutorialOfBoosterShown": number}
    record |= {"isSingleBonusTutorialShown": 0, "isDoubleBonusTutorialShown": 0}
    save.write_text(base64.b64encode(json.dumps(record).encode()).decode())


def drive(data_dir, commands):
    command = [ROOT / "build/hollivar-drive", f"--data-dir={data_dir}", "--scene=3_GAME", "--seed=1"]
    answers = subprocess.run(command, input="\n".join(commands + ["quit"]) + "\n", text=True, capture_output=True)
    return [json.loads(line) for line in answers.stdout.splitlines()]


def picture(number, folder):
    with tempfile.TemporaryDirectory() as data_dir:
        drive(data_dir, ["wait 0.5"])  # The first launch writes a new save.
        open_save_at(Path(data_dir), number)
        shot = folder / f"level_{number}.png"
        answers = drive(data_dir, [f"wait {SETTLE}", f"shot {shot}", "state"])
        state = next(answer for answer in answers if "scene" in answer)
        shown = state.get("level", {}).get("number")
        if shown != number or state["errors"]:
            raise RuntimeError(f"level {number}: the game showed level {shown} with {state['errors']} errors")
        return shot


def contact_sheet(shots, folder, columns=3):
    """One picture of the shots side by side, at a quarter of their size."""
    width, height = 640, 360
    columns = min(columns, len(shots))
    rows = -(-len(shots) // columns)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * columns}" height="{height * rows}">']
    for index, shot in enumerate(shots):
        x, y = width * (index % columns), height * (index // columns)
        parts.append(f'<image href="{shot.name}" x="{x}" y="{y}" width="{width}" height="{height}"/>')
    sheet = folder / "sheet.svg"
    sheet.write_text("\n".join(parts + ["</svg>\n"]))
    subprocess.run(["rsvg-convert", sheet.name, "-o", "sheet.png"], cwd=folder, check=True)
    return folder / "sheet.png"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", type=int, nargs="+")
    parser.add_argument("--into", type=Path, required=True)
    parser.add_argument("--jobs", type=int, default=3)
    options = parser.parse_args()
    options.into.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(options.jobs) as pool:
        shots = list(pool.map(lambda number: picture(number, options.into), options.levels))
    print(contact_sheet(shots, options.into))


if __name__ == "__main__":
    main()
