"""Gives flite's even reading a tune. A line is spoken, then resung period by period along a melody."""

import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

import dsp

VOICELESS = {"pau", "p", "t", "k", "f", "th", "s", "sh", "ch", "hh"}


@dataclass(frozen=True)
class Speaker:
    voice: str
    hertz: int
    tone: str  # sox effects


@dataclass(frozen=True)
class Mood:
    """Pitches are semitones from the speaker's own."""
    low: float  # Between accents.
    accent: float
    end: float
    stretch: float  # Of the whole line.
    linger: float  # Of the last accented vowel.


@dataclass(frozen=True)
class Phone:
    name: str
    start: float
    end: float


@dataclass(frozen=True)
class Pulse:
    frame: int
    period: int
    voiced: bool


def flite(speaker, line, *options):
    """A line in [brackets] is a list of phones. Stars are for `accents` alone."""
    words = ["-p", f"pau {line[1:-1]} pau"] if line.startswith("[") else ["-t", line.replace("*", "")]
    return dsp.run("flite", "-voice", speaker.voice, *options, *words).decode().split()


def reading(speaker, line, stretch):
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder) / "line.wav"
        timings = flite(speaker, line, "-psdur", "-o", wave, "--setf", f"duration_stretch={stretch}",
                        "--setf", f"int_f0_target_mean={speaker.hertz}", "--setf", "int_f0_target_stddev=0")
        names, ends = zip(*((name, float(end)) for name, end in (timing.split(":") for timing in timings)))
        return dsp.read(wave), [Phone(*phone) for phone in zip(names, (0, *ends), ends)]


def accents(speaker, line, phones):
    """The stressed vowels of the starred words, or of a whole bracketed line (its last phone, for a hum)."""
    def spelling(text):
        return [name for name in flite(speaker, text, "-psstress", "-o", "none") if name != "pau"] if text else []

    spoken = [phone for phone in phones if phone.name != "pau"]
    stressed = [index for index, name in enumerate(spelling(line)) if name.endswith("1")]
    if line.startswith("["):
        return [spoken[index] for index in stressed] or spoken[-1:]
    words = [len(spelling(line[:place])) for place, letter in enumerate(line) if letter == "*"]
    return [spoken[min(index for index in stressed if index >= word)] for word in words]


def melody(times, mood, accented, last_voiced):
    """Semitones at each time: a hill on every accent, each a little lower, and from the last a slide to the end."""
    last = accented[-1]
    summit = last.start + 0.35 * (last.end - last.start)
    pitch = np.full_like(times, mood.low)
    for order, vowel in enumerate(accented):
        centre = summit if vowel is last else (vowel.start + vowel.end) / 2
        hill = np.exp(-0.5 * ((np.minimum(times, summit) - centre) / 0.11) ** 2)
        height = (mood.accent - mood.low) * 0.88 ** order
        pitch += (mood.low + height - pitch) * hill
    slide = np.sin(np.clip((times - summit) / (last_voiced.end - summit), 0, 1) * np.pi / 2) ** 1.5
    waver = 0.12 * np.sin(2 * np.pi * 5.3 * times) + 0.08 * np.sin(2 * np.pi * 12.7 * times)
    return pitch + (mood.end - pitch) * slide + waver


def periodicity(sound, here, usual):
    """The period near a frame, within half an octave or so of the usual one, and how well (to 1) it repeats."""
    size = 2 * usual
    shortest, longest = int(usual / 1.5), int(usual * 1.45)
    piece, ahead = sound[here - usual:here + usual], sound[here - usual + shortest:here + usual + longest]
    energies = np.convolve(ahead ** 2, np.ones(size), "valid") * (piece @ piece)
    likeness = np.correlate(ahead, piece) / np.sqrt(energies + 1e-12)
    return shortest + int(likeness.argmax()), likeness.max()


def pulses(sound, usual):
    """Marks the sound about once a period, on the burst of energy of each glottal pulse."""
    energy = np.convolve(dsp.filtered(sound, 400, 4000) ** 2, np.hanning(usual // 3), "same")
    smooth = dsp.filtered(sound, 60, 900)
    slack = usual // 10
    found, here = [], 2 * usual
    while here + 4 * usual < len(sound):
        period, likeness = periodicity(smooth, here, usual)
        found.append(Pulse(here, period, voiced=likeness > 0.7))
        earliest = here + period - slack
        here = earliest + int(energy[earliest:earliest + 2 * slack].argmax())
    return found


def resing(sound, usual, pitches, paces):
    """Pitch-synchronous overlap-add. Pitches and paces hold one value for each frame of the sound."""
    marks = pulses(sound, usual)
    result = np.zeros(int(len(sound) / paces.min()) + 4 * usual)
    source = target = float(marks[0].frame)
    while source < marks[-1].frame:
        here = int(source)
        pulse = min(marks, key=lambda mark: abs(mark.frame - here))
        centre, reach = (pulse.frame, pulse.period) if pulse.voiced else (here, usual // 2)
        step = usual / 2 ** (pitches[here] / 12) if pulse.voiced else reach
        grain = sound[centre - reach:centre + reach] * np.hanning(2 * reach) * np.sqrt(step / reach)
        result[round(target) - reach:round(target) + reach] += grain
        source += step * paces[here]
        target += step
    return result


def during(times, phones):
    """1 inside the phones and 0 outside, with soft edges."""
    inside = sum(((phone.start <= times) & (times < phone.end) for phone in phones), np.zeros_like(times))
    edge = np.hanning(dsp.frames(0.03))
    return np.convolve(inside, edge / edge.sum(), "same")


def say(speaker, mood, line):
    sound, phones = reading(speaker, line, mood.stretch)
    times = np.arange(len(sound)) / dsp.RATE
    accented = accents(speaker, line, phones)
    last_voiced = [phone for phone in phones if phone.name not in VOICELESS][-1]
    # flite hums through an h between vowels, which would run the syllables of a laugh together.
    breaths = 1 - 0.8 * during(times, [phone for phone in phones[2:] if phone.name == "hh"])
    sung = resing(sound * breaths, dsp.RATE // speaker.hertz, melody(times, mood, accented, last_voiced),
                  paces=mood.linger ** -during(times, accented[-1:]))
    return dsp.room(dsp.trimmed(dsp.processed(sung, speaker.tone), -38), 0.35, 0.13)
