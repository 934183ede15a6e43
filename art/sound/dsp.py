"""Signal helpers. A sound is a numpy array of floats at RATE: one value a frame, or two columns for stereo."""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
CEILING_DB = -3.0
SOX = ["sox", "-R", "-D", "-V1"]


def gain(decibels):
    return 10 ** (decibels / 20)


def level(amplitude):
    return 20 * np.log10(max(amplitude, 1e-6))


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def curve(points, length):
    """`length` values that pass through evenly spaced points."""
    return np.interp(np.linspace(0, 1, length), np.linspace(0, 1, len(points)), points)


def mix(*layers):
    """Sums sounds. A layer is a sound, or (start in seconds, sound)."""
    placed = [(frames(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def normalised(sound):
    return sound / np.abs(sound).max()


def faded(sound, attack, release):
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def trimmed(sound, floor_db=-52):
    """Cuts the silence from both ends, which then start and stop at zero."""
    audible = np.flatnonzero(np.abs(normalised(sound)) > gain(floor_db))
    kept = sound[max(audible[0] - frames(0.001), 0):audible[-1]]
    return faded(kept, 0.001, min(0.08, len(kept) / RATE / 4))


def filtered(sound, low, high):
    """Keeps the band between two frequencies. The sound is treated as a loop."""
    hertz = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-3
    response = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def room(sound, seconds=0.5, wet=0.2, seed=0):
    """Adds a soft reverberation that falls by 60 dB in `seconds`."""
    time = clock(seconds)
    echoes = filtered(np.random.default_rng(seed).normal(size=len(time)), 250, 4500) * gain(-60 * time / seconds)
    echoes = faded(echoes, 0.02, 0.02)
    length = len(sound) + len(echoes)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echoes / np.linalg.norm(echoes), size))
    return mix(sound, wet * tail[:length])


def loudness(sound, window=0.2):
    """The level of the loudest `window` seconds, with the bass discounted as the ear discounts it."""
    mono = sound.mean(axis=1) if sound.ndim == 2 else sound
    size = frames(window)
    energy = np.cumsum(filtered(np.pad(mono, size), 120, 12000) ** 2)
    return level(np.sqrt((energy[size:] - energy[:-size]).max() / size))


def levelled(sound, target_db, window=0.2):
    """Brings a sound to a loudness, or as near as the ceiling lets it come."""
    return sound * gain(min(target_db - loudness(sound, window), CEILING_DB - level(np.abs(sound).max())))


def one_shot(sound, target_db):
    """Trims and levels a sound. The instant of silence before it gives the encoder's pre-echo room to fade in."""
    return np.pad(levelled(trimmed(sound), target_db), frames(0.008))


def run(*command, stdin=None):
    return subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=True).stdout


def raw_format(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels]


def read(path, channels=1):
    sound = np.frombuffer(run(*SOX, path, *raw_format(channels), "-"), np.float32).astype(float)
    return sound if channels == 1 else sound.reshape(-1, channels)


def processed(sound, effects):
    """Passes a mono sound through a chain of sox effects."""
    quiet = (0.25 * normalised(sound)).astype(np.float32).tobytes()
    output = run(*SOX, *raw_format(1), "-", *raw_format(1), "-", *effects.split(), stdin=quiet)
    return np.frombuffer(output, np.float32).astype(float)


def write_ogg(path: Path, sound, quality=3):
    path.parent.mkdir(parents=True, exist_ok=True)
    run(*SOX, *raw_format(sound.ndim), "-", "-C", quality, path, stdin=sound.astype(np.float32).tobytes())
