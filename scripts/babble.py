#!/usr/bin/env python3
"""Makes one clip of a character's voice with sox: babble.py SOX CHARACTER.json CLIP OUTPUT.wav

Every letter of the text takes the same time, as it does for the puppet's mouth. Each syllable is a hummed note coloured
like its vowel; spaces and punctuation are silent.
"""
import array
import json
import math
import re
import subprocess
import sys
import unicodedata

RATE = 22050
FORMANTS = {"a": (780, 1250), "e": (480, 1900), "i": (300, 2250), "o": (500, 880), "u": (330, 720)}
SEMITONES = {"a": 0, "e": 1, "i": 3, "o": -1, "u": -2}
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1", "-"]
LEVEL_DB = -23  # RMS over the loudest 50 ms, like every other sound of the game


def pieces(text):
    """Cuts a text into syllables and pauses that together hold every letter."""
    plain = "".join(unicodedata.normalize("NFD", letter)[0] for letter in text.lower())
    consonant = "[b-df-hj-np-tv-z]"
    return re.findall(f"{consonant}*[aeiou](?:{consonant}+(?![a-z]))?|.", plain)


def melody(progress, ending):
    """Semitones above the speaker's pitch: a question rises, a cry arches, a statement sinks."""
    if ending == "?":
        return 6 * progress**2
    if ending == "!":
        return 2 + 14 * progress * (1 - progress)
    return 2 - 5 * progress


def syllable(vowel, seconds, start, end, timbre):
    """The sox effects for one syllable that glides from one pitch to another."""
    low, high = (round(timbre["formants"] * hertz) for hertz in FORMANTS[vowel])
    first, last = (timbre["pitch"] * 2 ** ((step + SEMITONES[vowel]) / 12) for step in (start, end))
    tremolo = f"tremolo {timbre['vibrato']} 30" if timbre["vibrato"] else ""
    # The sweep is linear because a sawtooth that falls exponentially comes out of sox silent.
    return (f"synth {seconds:.4f} sawtooth {first:.1f}:{last:.1f} gain -26 lowpass -1 700 "
            f"equalizer {low} 2.5q 13 equalizer {high} 4q 13 lowpass 3000 highpass 90 {tremolo} "
            f"fade h {seconds * 0.3:.4f} {seconds:.4f} {seconds * 0.45:.4f}")


def recipes(line, timbre):
    """The sox effects for each syllable and pause of a line, in order."""
    text = line["text"]
    spoken = 0
    for piece in pieces(text):
        seconds = line["seconds"] * len(piece) / len(text)
        start, end = (melody(letters / len(text), text[-1]) for letters in (spoken, spoken + len(piece)))
        vowel = re.search("[aeiou]", piece)
        yield syllable(vowel[0], seconds, start + 0.7, end, timbre) if vowel else f"synth {seconds:.4f} sine 0"
        spoken += len(piece)


def loudness(sound):
    """The RMS level in dB of the loudest 50 ms."""
    squares = [sample * sample for sample in array.array("f", sound)]
    window = RATE // 20
    return 10 * math.log10(max(sum(squares[at:at + window]) for at in range(0, len(squares), window // 4)) / window)


def main(sox, character_file, clip, output):
    with open(character_file, encoding="utf-8") as file:
        character = json.load(file)
    line = {**character["sentences"], **character["sounds"]}[clip]
    effects = " : ".join(recipes(line, character["timbre"])).split()
    sound = subprocess.check_output([sox, "-R", "-n", *RAW, *effects])
    gain = f"{LEVEL_DB - loudness(sound):.2f}"
    subprocess.run([sox, "-R", "-D", *RAW, "-b", "16", output, "gain", gain], check=True, input=sound)


if __name__ == "__main__":
    main(*sys.argv[1:])
