"""The building blocks of the effects. Each gives a sound that peaks near 1. A pitch is a note name or hertz."""

import numpy as np

import dsp
import music

PENTATONIC = [f"{letter}{octave}" for octave in range(3, 9) for letter in "CDEGA"]
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# The partials of a struck thing: (frequency ratio, strength, share of the ringing time).
MARIMBA = [(1, 1, 1), (4, 0.22, 0.3), (9.2, 0.05, 0.12)]
BELL = [(1, 1, 1), (2, 0.25, 0.6), (3, 0.1, 0.35), (5.4, 0.04, 0.15)]
WOOD = [(1, 1, 1), (1.58, 0.6, 0.7), (2.57, 0.45, 0.5), (4.1, 0.2, 0.3)]
GLASS = [(1, 1, 1), (2.32, 0.4, 0.6), (4.25, 0.15, 0.35)]
METAL = [(1, 1, 1), (1.5, 0.5, 0.9), (2.76, 0.55, 0.7), (3.93, 0.3, 0.5), (5.4, 0.2, 0.35)]
CLAY = [(1, 1, 1), (1.83, 0.6, 0.7), (2.91, 0.4, 0.5), (4.6, 0.15, 0.3)]

# General MIDI programs.
CELESTA, GLOCKENSPIEL, VIBRAPHONE, HARP, STRINGS, HORN, CLARINET = 8, 9, 11, 46, 48, 60, 71


def hertz(pitch):
    if not isinstance(pitch, str):
        return pitch
    return 440 * 2 ** ((SEMITONES[pitch[0]] - 9) / 12 + int(pitch[1]) - 4)


def scale(first, last):
    return PENTATONIC[PENTATONIC.index(first):PENTATONIC.index(last) + 1]


def sweep(pitches, length):
    return np.exp(dsp.curve(np.log([hertz(pitch) for pitch in pitches]), length))


def chance(*key):
    """Random numbers that depend only on the caller's arguments, so editing one effect never changes another."""
    return np.random.default_rng(list(repr(key).encode()))


def decay(sound, attack=0.002):
    return dsp.faded(sound * dsp.gain(np.linspace(0, -48, len(sound))), attack, 0.005)


def swell(sound, peak=0.5):
    """Rises until the share `peak` of the sound has passed, then falls."""
    seconds = len(sound) / dsp.RATE
    return dsp.faded(sound, seconds * peak, seconds * (1 - peak))


def phase(pitches, seconds, wobble=0.0, wobble_rate=18):
    time = dsp.clock(seconds)
    frequency = sweep(pitches, len(time)) * (1 + wobble * np.sin(2 * np.pi * wobble_rate * time))
    return 2 * np.pi * np.cumsum(frequency) / dsp.RATE


def glide(pitches, seconds, **vibrato):
    angle = phase(pitches, seconds, **vibrato)
    return 0.9 * np.sin(angle) + 0.15 * np.sin(2 * angle) + 0.05 * np.sin(3 * angle)


def strike(partials, pitch, seconds):
    return dsp.normalised(dsp.mix(*(
        strength * decay(np.sin(phase([hertz(pitch) * ratio], seconds * share)), 0.0015)
        for ratio, strength, share in partials if hertz(pitch) * ratio < 12000)))


def pop(pitch, seconds=0.14):
    """A bubble that scoops up to its note."""
    return decay(glide([hertz(pitch) * 0.55] + [pitch] * 8, seconds), 0.004)


def thump(pitch, seconds):
    """A drum that drops to its note, driven so that small speakers carry it."""
    return np.tanh(2 * decay(glide([hertz(pitch) * ratio for ratio in (2.5, 1.2, 1, 1, 0.9, 0.8)], seconds)))


def noise(centres, seconds, octaves=0.7):
    """A band of noise whose centre moves through the given pitches."""
    size, length = 512, dsp.frames(seconds)
    window = np.hanning(size)
    bins = np.log2(np.fft.rfftfreq(size, 1 / dsp.RATE) + 1)
    source = chance(centres, seconds).normal(size=length + 2 * size)
    result = np.zeros_like(source)
    starts = range(0, length + size, size // 4)
    for start, centre in zip(starts, sweep(centres, len(starts))):
        band = np.exp(-0.5 * ((bins - np.log2(centre)) / octaves) ** 2) / np.sqrt(centre)
        result[start:start + size] += window * np.fft.irfft(np.fft.rfft(source[start:start + size] * window) * band)
    return dsp.normalised(result[size:size + length])


def puff(centre, seconds):
    return decay(noise([centre, centre * 0.6], seconds))


def whoosh(centres, seconds, peak=0.4):
    return swell(noise(centres, seconds, 0.55), peak)


def series(sounds, step):
    return dsp.mix(*((index * step, sound) for index, sound in enumerate(sounds)))


def arpeggio(partials, notes, step, ring):
    return series([strike(partials, note, ring) for note in notes], step)


def scatter(make, pitches, count, seconds):
    """`count` small sounds, each from `make(pitch)`, that thin out and die away over `seconds`."""
    random = chance(pitches, count, seconds)
    moments = ((np.arange(count) + random.random(count)) / count) ** 1.4
    return dsp.normalised(dsp.mix(*(
        (moment * seconds, dsp.gain(-16 * moment) * make(pitches[random.integers(len(pitches))]))
        for moment in moments)))


def shards(partials, pitches, count, seconds, ring):
    return scatter(lambda pitch: strike(partials, pitch, ring), pitches, count, seconds)


def sparkle(seconds):
    return shards(BELL, scale("G6", "G7"), round(16 * seconds), seconds, 0.3)


def crunch(centre, count, seconds):
    return scatter(lambda pitch: puff(pitch, 0.04), [centre * ratio for ratio in (0.6, 0.8, 1, 1.3)], count, seconds)


def bubbles(pitches, count, seconds):
    return scatter(lambda pitch: decay(glide([pitch, hertz(pitch) * 2], 0.09), 0.004), pitches, count, seconds)


def boom(seconds):
    return dsp.mix(thump("C2", seconds), 0.9 * decay(noise([1100, 300, 160, 110], seconds * 1.3, 1.0)),
                   (0.04, 0.16 * crunch(1500, 14, seconds * 0.6)))


def cry(pitches, formants, seconds, **vibrato):
    """An animal's call: a buzz whose resonances each move through a list of frequencies."""
    angle = phase(pitches, seconds, **vibrato)
    fundamental = sweep(pitches, len(angle))
    tracks = [sweep(formant, len(angle)) for formant in formants]
    return dsp.normalised(sum(
        np.sin(harmonic * angle) / harmonic ** 0.7 / (1 + (6 * np.log2(harmonic * fundamental / track)) ** 2)
        for harmonic in range(1, 17) for track in tracks))


def applause(seconds):
    """A dozen pairs of hands, each with its own tone and pace."""
    random = chance(seconds)
    claps = []
    for tone in np.geomspace(800, 2200, 12):
        moments = random.uniform(0, 0.2) + np.cumsum(random.normal(random.uniform(0.16, 0.24), 0.015, 20)) - 0.1
        claps += [(moment, random.uniform(0.4, 1) * puff(tone * random.uniform(0.9, 1.1), 0.06))
                  for moment in moments if moment < seconds]
    return dsp.faded(dsp.mix(*claps), 0.15, seconds * 0.55)


def phrase(program, notes):
    """A few ABC notes on a sampled instrument, damped before they outstay the moment. The unit is 0.1 s."""
    score = f"X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI program {program}\n%%MIDI nobeataccents\n{notes}\n"
    return dsp.faded(dsp.normalised(music.perform(score).mean(axis=1))[:dsp.frames(2.6)], 0.001, 0.9)
