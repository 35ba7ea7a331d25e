#!/usr/bin/env python3
"""Makes one clip of a character's voice with sox: babble.py SOX CHARACTER.json CLIP OUTPUT.wav

Every letter of the text takes the same time, as it does for the puppet's mouth. Each syllable is a hummed note coloured
like its vowel; spaces and punctuation are silent.
"""
import json
import re
import subprocess
import sys
import unicodedata

RATE = 22050
FORMANTS = {"a": (780, 1250), "e": (480, 1900), "i": (300, 2250), "o": (500, 880), "u": (330, 720)}
SEMITONES = {"a": 0, "e": 1, "i": 3, "o": -1, "u": -2}
PEAK_DB = "-9"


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
    return (f"synth {seconds:.4f} sawtooth {first:.1f}/{last:.1f} gain -26 lowpass -1 700 "
            f"equalizer {low} 2.5q 13 equalizer {high} 4q 13 lowpass 3000 highpass 90 {tremolo} "
            f"fade h {seconds * 0.3:.4f} {seconds:.4f} {seconds * 0.45:.4f}")


def effects(line, timbre):
    text = line["text"]
    chains, spoken = [], 0
    for piece in pieces(text):
        seconds = line["seconds"] * len(piece) / len(text)
        start, end = (melody(letters / len(text), text[-1]) for letters in (spoken, spoken + len(piece)))
        vowel = re.search("[aeiou]", piece)
        chains.append(syllable(vowel[0], seconds, start + 0.7, end, timbre) if vowel
                      else f"synth {seconds:.4f} sine 0")
        spoken += len(piece)
    return " : ".join(chains).split()


def main(sox, recipe, clip, output):
    with open(recipe, encoding="utf-8") as file:
        character = json.load(file)
    line = {**character["sentences"], **character["sounds"]}[clip]
    raw = ["-t", "f32", "-r", str(RATE), "-c", "1", "-"]
    samples = subprocess.run([sox, "-R", "-n", *raw, *effects(line, character["timbre"])],
                             check=True, stdout=subprocess.PIPE).stdout
    subprocess.run([sox, "-R", "-D", *raw, "-b", "16", output, "norm", PEAK_DB], check=True, input=samples)


if __name__ == "__main__":
    main(*sys.argv[1:])
