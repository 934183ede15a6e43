"""Plays ABC scores on the General MIDI sound font and closes them into loops."""

import re
import tempfile
from pathlib import Path

import numpy as np

import dsp

SCORES = Path(__file__).parent / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
MUSIC_DB = -25
LOUDNESS_WINDOW = 8


def perform(score):
    """The dry stereo performance of an ABC score."""
    with tempfile.TemporaryDirectory() as folder:
        text, midi, wave = (Path(folder) / name for name in ("score.abc", "score.mid", "score.wav"))
        text.write_text(score)
        remarks = dsp.run("abc2midi", text, "-o", midi).decode()
        if re.search("Error|Warning", remarks):
            raise ValueError(f"{remarks}\nin\n{score}")
        dsp.run("fluidsynth", "-niq", "-R0", "-C0", "-g0.4", f"-r{dsp.RATE}", "-Ofloat", "-F", wave, SOUND_FONT, midi)
        return dsp.read(wave, channels=2)


def loop_seconds(score):
    """A score states its length as "N:<count> beats", in the beats of its tempo."""
    beats = int(re.search(r"^N:(\d+) beats", score, re.MULTILINE)[1])
    beats_per_minute = int(re.search(r"^Q:\d/\d=(\d+)", score, re.MULTILINE)[1])
    return beats * 60 / beats_per_minute


def folded(sound, length):
    """Lays whatever rings on past `length` frames over the start, where the next pass would meet it."""
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def loop(name):
    score = (SCORES / f"{name}.abc").read_text()
    length = dsp.frames(loop_seconds(score))
    channels = [dsp.filtered(folded(dsp.room(channel, 1.7, 0.33, seed), length), 45, 9000)
                for seed, channel in enumerate(perform(score).T)]
    # The file begins just ahead of the first beat, so that the seam falls in a lull rather than on an attack.
    return dsp.levelled(np.roll(np.stack(channels, axis=1), dsp.frames(0.03), axis=0), MUSIC_DB, LOUDNESS_WINDOW)


def clips():
    for place in ("Map", "Level"):
        for number in (1, 2, 3):
            yield f"Music/{place}_{number}", loop(f"{place.lower()}_{number}")
    yield "Effects/ResultPostShow", loop("result")
