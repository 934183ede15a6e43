#!/usr/bin/python3
"""Remakes the Oggs in content/Audio and prints the measurements of each, as decoded again."""

import argparse
from pathlib import Path

import numpy as np

import dsp
import effects
import music
import voices

AUDIO = Path(__file__).resolve().parents[2] / "content" / "Audio"
GROUPS = {"effects": effects, "music": music, "voices": voices}


def measurements(sound):
    """The seam is the step from the last frame to the first: a click in a loop, or at the ends of an effect."""
    return (f"{len(sound) / dsp.RATE:6.2f} s  peak {dsp.level(np.abs(sound).max()):6.1f}"
            f"  rms {dsp.level(np.sqrt(np.mean(sound ** 2))):6.1f}  loudness {dsp.loudness(sound):6.1f}"
            f"  seam {dsp.level(np.abs(sound[0] - sound[-1]).max()):6.1f} dB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--only", choices=GROUPS, help="remake one group")
    only = parser.parse_args().only
    for group in [GROUPS[only]] if only else GROUPS.values():
        for name, sound in group.clips():
            path = AUDIO / f"{name}.ogg"
            dsp.write_ogg(path, sound)
            print(f"{name:40}{measurements(dsp.read(path, sound.ndim))}")


if __name__ == "__main__":
    main()
