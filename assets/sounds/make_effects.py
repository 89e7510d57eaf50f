#!/usr/bin/python3
"""Generates the three built-in sound effects of Zimora.

Writes select.wav, noway.wav and done.wav into src/resources/sounds as PCM
mono 11025 Hz 16-bit files. The sample counts are fixed (495, 749 and 4005
samples) so the effects keep their lengths of about 0.05 s, 0.07 s and 0.36 s.
Everything is synthesised here from sine partials and seeded noise, so a
rerun reproduces the committed files byte for byte.

    /usr/bin/python3 assets/sounds/make_effects.py
"""

import math
import os
import random
import struct

RATE = 11025
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       "..", "..", "src", "resources", "sounds")


def fade_edges(samples, fade_in, fade_out):
    """Raised-cosine ramps at both ends, so an effect never starts or stops
    on a step (which would be heard as a click)."""
    n = len(samples)
    for i in range(min(fade_in, n)):
        samples[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_in)
    for i in range(min(fade_out, n)):
        samples[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_out)
    return samples


def normalise(samples, peak_db):
    peak = max(abs(s) for s in samples) or 1.0
    scale = 10 ** (peak_db / 20) / peak
    return [s * scale for s in samples]


def select_click():
    """A soft wooden click: two damped modes of a small wood block with a
    breath of filtered noise on the attack."""
    n = 495
    rng = random.Random(7)
    out = []
    low = 0.0
    for i in range(n):
        t = i / RATE
        body = math.exp(-t / 0.010) * math.sin(2 * math.pi * 1180 * t)
        ring = 0.45 * math.exp(-t / 0.005) * math.sin(2 * math.pi * 2630 * t + 0.6)
        low += 0.35 * (rng.uniform(-1, 1) - low)
        noise = 0.5 * math.exp(-t / 0.0015) * low
        out.append(body + ring + noise)
    return fade_edges(normalise(out, -7.0), 8, 60)


def noway_thud():
    """A low, muted buzz: a soft-clipped tone that sags from 150 Hz to
    110 Hz, as if a tile refused to move."""
    n = 749
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        freq = 110 + 40 * math.exp(-t / 0.025)
        phase += 2 * math.pi * freq / RATE
        tone = math.tanh(2.2 * math.sin(phase)) + 0.25 * math.sin(3 * phase + 0.3)
        env = min(1.0, t / 0.004) * math.exp(-t / 0.030)
        out.append(tone * env)
    return fade_edges(normalise(out, -5.0), 20, 120)


def bell(t, freq):
    """A small bell: a fundamental and two bright partials that die away
    faster than it; all partials stay below the 5.5 kHz limit of the rate."""
    if t < 0:
        return 0.0
    attack = min(1.0, t / 0.003)
    tone = (math.exp(-t / 0.16) * math.sin(2 * math.pi * freq * t)
            + 0.35 * math.exp(-t / 0.07) * math.sin(2 * math.pi * 2.0 * freq * t)
            + 0.15 * math.exp(-t / 0.035) * math.sin(2 * math.pi * 2.76 * freq * t))
    return attack * tone


def done_chime():
    """A bright rising fifth, C6 then G6, the second note entering while the
    first still rings."""
    n = 4005
    out = []
    for i in range(n):
        t = i / RATE
        out.append(0.8 * bell(t, 1046.5) + bell(t - 0.085, 1568.0))
    return fade_edges(normalise(out, -4.5), 10, 330)


def write_wave(path, samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767))))
                    for s in samples)
    header = (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
              + b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
              + b"data" + struct.pack("<I", len(data)))
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(header + data)
    os.replace(tmp, path)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, make in (("select", select_click), ("noway", noway_thud), ("done", done_chime)):
        write_wave(os.path.join(OUT_DIR, name + ".wav"), make())


if __name__ == "__main__":
    main()
