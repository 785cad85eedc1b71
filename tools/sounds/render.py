"""Usage: render.py RECIPES OUTPUT

Renders each sound of RECIPES/sounds.toml, played on the instruments of RECIPES/voices.toml, to OUTPUT/<key>.wav
(44.1 kHz, 16 bit, mono). sox makes every note; the notes are laid out, levelled and trimmed here.
"""

import functools
import itertools
import math
import operator
import re
import subprocess
import sys
import tomllib
import wave
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]
FULL_SCALE = 32767
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "G": -2, "A": 0}

DEFAULT_LOUDNESS_DB = -20
LOUDNESS_WINDOW = RATE // 20
PEAK_LIMIT_DB = -6  # two sounds at once still do not clip
SILENCE_DB = -66
EFFECT_HEADROOM_DB = -18
EFFECT_TAIL_SECONDS = 1
FADE_IN = RATE // 2000
FADE_OUT = RATE // 100


def amplitude(decibels):
    return 10 ** (decibels / 20)


def frequency(note):
    letter, octave = note
    return 440 * 2 ** (int(octave) - 4 + SEMITONES_FROM_A[letter] / 12)


def sox(chain, samples=None):
    """Runs an effect chain on the samples, or on nothing. -R makes the noise the same in every build."""
    source, data = (["-r", str(RATE), "-n"], b"") if samples is None else ([*RAW, "-"], array("f", samples).tobytes())
    command = ["sox", "-R", *source, *RAW, "-", *chain.split()]
    return array("f", subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout)


@functools.cache
def layer_of(chain, note):
    return sox(re.sub(r"\{([\d.]+)\}", lambda ratio: f"{float(ratio[1]) * frequency(note):.2f}", chain))


def add(mix, start, samples):
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = map(operator.add, mix[start:end], samples)


def play(phrases, voices):
    mix = []
    for phrase in phrases:
        voice, start, step, *notes = phrase.split()
        for beat, note in enumerate(notes):
            if note == ".":
                continue
            for chain in voices[voice]:
                add(mix, round((float(start) + beat * float(step)) * RATE), layer_of(chain, note))
    return mix


def with_effects(samples, chain):
    headroom = amplitude(EFFECT_HEADROOM_DB)
    return sox(f"pad 0 {EFFECT_TAIL_SECONDS} {chain}", (sample * headroom for sample in samples))


def folded(samples, length):
    loop = [0.0] * length
    for start in range(0, len(samples), length):
        add(loop, 0, samples[start : start + length])
    return loop


def levelled(samples, loudness_db):
    energy = [0.0] * LOUDNESS_WINDOW + list(itertools.accumulate(sample * sample for sample in samples))
    loudest = math.sqrt(max(map(operator.sub, energy[LOUDNESS_WINDOW:], energy)) / LOUDNESS_WINDOW)
    gain = min(amplitude(loudness_db) / loudest, amplitude(PEAK_LIMIT_DB) / max(map(abs, samples)))
    return [sample * gain for sample in samples]


def trimmed(samples):
    """Without the silent tail, and starting and ending on zero so that neither end clicks."""
    silence = amplitude(SILENCE_DB)
    last = max(index for index, sample in enumerate(samples) if abs(sample) > silence)
    return [samples[index] * min(1, index / FADE_IN, (last - index) / FADE_OUT) for index in range(last + 1)]


def render(path, recipe, voices):
    samples = play(recipe["play"], voices)
    if "effects" in recipe:
        samples = with_effects(samples, recipe["effects"])
    loudness = recipe.get("loudness", DEFAULT_LOUDNESS_DB)
    if "loop" in recipe:
        samples = levelled(folded(samples, round(recipe["loop"] * RATE)), loudness)
    else:
        samples = trimmed(levelled(samples, loudness))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(array("h", (round(sample * FULL_SCALE) for sample in samples)).tobytes())


def main(recipes, output):
    voices = tomllib.loads((recipes / "voices.toml").read_text(encoding="utf-8"))
    sounds = tomllib.loads((recipes / "sounds.toml").read_text(encoding="utf-8"))
    output.mkdir(parents=True, exist_ok=True)
    paths = [output / f"{key}.wav" for key in sounds]
    with ProcessPoolExecutor() as pool:
        list(pool.map(render, paths, sounds.values(), itertools.repeat(voices)))
    for stale in set(output.glob("*.wav")) - set(paths):
        stale.unlink()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
