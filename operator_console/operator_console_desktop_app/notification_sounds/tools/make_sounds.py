#!/usr/bin/env python3
"""Synthesises the ten built-in notification sounds into ../sound/.

Standard library only. Every file is 44 100 Hz, 16-bit mono PCM with the
canonical 44-byte header; each sound is made of enveloped tones (a few
harmonics, soft attack, exponential decay), normalised to a peak of
-3.5 dBFS. The two connection alarms are longer and repeat.

Run: python3 make_sounds.py   (the output is committed)
"""

import math
import os
import struct
import wave

RATE = 44100
PEAK = 10 ** (-3.5 / 20)  # below -3 dBFS
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "sound")


def note(freq, length, start, harmonics=(1.0, 0.35, 0.12), attack=0.008, decay=4.0, vibrato=0.0):
    """One tone: (start, samples)."""
    count = int(length * RATE)
    samples = []
    for i in range(count):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        # a short release so the tone never ends in a click
        tail = (count - i) / RATE
        env *= min(1.0, tail / 0.01)
        f = freq * (1.0 + vibrato * math.sin(2 * math.pi * 6 * t))
        value = sum(a * math.sin(2 * math.pi * f * (k + 1) * t) for k, a in enumerate(harmonics))
        samples.append(env * value)
    return int(start * RATE), samples


def mix(notes, total):
    buffer = [0.0] * int(total * RATE)
    for start, samples in notes:
        for i, value in enumerate(samples):
            if start + i < len(buffer):
                buffer[start + i] += value
    peak = max(abs(v) for v in buffer) or 1.0
    return [v * PEAK / peak for v in buffer]


def write(name, buffer):
    path = os.path.join(OUT, name)
    frames = b"".join(struct.pack("<h", int(round(v * 32767))) for v in buffer)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def chime(freqs, step, length, decay=5.0, harmonics=(1.0, 0.4, 0.15, 0.05)):
    return [note(f, length, i * step, harmonics=harmonics, decay=decay) for i, f in enumerate(freqs)]


def beeps(freqs, beep, gap, repeats, harmonics=(1.0, 0.5, 0.3, 0.2)):
    notes = []
    t = 0.0
    for _ in range(repeats):
        for f in freqs:
            notes.append(note(f, beep, t, harmonics=harmonics, attack=0.004, decay=1.5))
            t += beep + gap
    return notes, t


SOUNDS = {}

# A visitor's or operator's message: a light two-note "blip".
SOUNDS["message.wav"] = (chime([1046.5, 1568.0], 0.07, 0.28, decay=9.0), 0.4)
# A new visitor: a rising three-note chime.
SOUNDS["new-visitor-alert.wav"] = (chime([784.0, 987.8, 1174.7], 0.12, 0.5, decay=5.0), 0.85)
# Another operator calls: a double "ding-dong".
SOUNDS["operator-call.wav"] = (
    chime([1318.5, 1046.5], 0.22, 0.5, decay=4.0) + [(s + int(0.6 * RATE), x) for s, x in chime([1318.5, 1046.5], 0.22, 0.5, decay=4.0)],
    1.4,
)
# A system message: one soft low tone.
SOUNDS["system-message.wav"] = ([note(659.3, 0.35, 0.0, harmonics=(1.0, 0.2), decay=7.0)], 0.4)
# A visitor calls: a telephone-like warble, twice.
SOUNDS["visitor-call.wav"] = (
    [note(f, 0.09, 0.1 * i + 0.6 * r, harmonics=(1.0, 0.3), attack=0.003, decay=2.0)
     for r in range(2) for i, f in enumerate([880.0, 1108.7] * 4)],
    1.45,
)
# Presence changes: up for online, down for offline, level for away.
SOUNDS["operator-online.wav"] = (chime([587.3, 880.0], 0.11, 0.35, decay=7.0), 0.5)
SOUNDS["operator-offline.wav"] = (chime([880.0, 587.3], 0.11, 0.35, decay=7.0), 0.5)
SOUNDS["operator-away.wav"] = (chime([740.0, 740.0], 0.14, 0.25, decay=9.0), 0.45)
# The connection alarms: long, repeated and insistent.
_alarm, _alarm_length = beeps([988.0, 740.0], 0.16, 0.04, 6)
SOUNDS["not-online-alarm.wav"] = (_alarm, _alarm_length + 0.1)
_unstable, _unstable_length = beeps([1200.0], 0.08, 0.12, 9)
SOUNDS["unstable-channel-alarm.wav"] = (_unstable, _unstable_length + 0.1)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (notes, total) in SOUNDS.items():
        write(name, mix(notes, total))
        print(name, "%.2f s" % total)


if __name__ == "__main__":
    main()
