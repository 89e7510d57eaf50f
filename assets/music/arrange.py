"""Arranging helpers for the Zimora music generator.

Melodies are written in numbered notation, as folk tunes of the region are
usually noted: the digits 1 to 7 are the degrees of the major scale on a given
tonic, 0 is a rest, a trailing ' raises and a trailing , lowers an octave, a
leading # or b alters the degree, and *n or /n scale the length of the note
(one unit is an eighth note unless a piece says otherwise). Bars are split by
| and every bar is checked against the time signature, so a slip in a tune
is an error, not a wrong rhythm.

Chords are names such as "Am", "F", "Gsus", "Dm7", "C/G"; one or more per bar
share the bar evenly. All randomness (small shifts of timing and loudness that
keep a part from sounding mechanical) comes from one seeded generator per
piece, so the files are the same on every run.
"""

import math
import random
import re
import statistics

from smf import PPQ, Track, seconds, tempo_event, time_signature_event, write_file

EIGHTH = PPQ // 2
SIXTEENTH = PPQ // 4
DEGREES = {"1": 0, "2": 2, "3": 4, "4": 5, "5": 7, "6": 9, "7": 11}
PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "5": (0, 7), "sus": (0, 5, 7), "sus2": (0, 2, 7),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9),
    "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14), "m9": (0, 3, 7, 10, 14),
    "m11": (0, 3, 7, 10, 17), "69": (0, 4, 7, 9, 14), "sus4add9": (0, 5, 7, 14),
}

# General MIDI programs (counted from 0) and percussion keys used by the pieces.
PROGRAM = {
    "piano": 0, "celesta": 8, "music_box": 10, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "tubular_bells": 14, "violin": 40, "cello": 42, "pizzicato": 45,
    "harp": 46, "timpani": 47, "strings": 48, "slow_strings": 49, "choir": 52,
    "acoustic_bass": 32, "finger_bass": 33, "fretless_bass": 35, "flute": 73,
    "recorder": 74, "pan_flute": 75, "shakuhachi": 77, "ocarina": 79,
    "new_age_pad": 88, "warm_pad": 89, "halo_pad": 94, "sitar": 104,
    "shamisen": 106, "koto": 107, "kalimba": 108, "fiddle": 110, "taiko": 116,
}
# How loud each program sounds as the game plays it (FluidSynth with TimGM6mb,
# the General MIDI font the game installs), in dB: the 80th percentile of
# 100 ms windows while it plays a phrase at velocity 90 and channel volume
# 100, as measure_levels.py prints it. The font's instruments differ by more
# than 25 dB on this measure (its strings loud, its xylophone faint), so each
# is trimmed towards the middle of the table, LEVEL_REFERENCE, and a piece's
# volumes mean the same for all.
LEVEL = {
    "piano": -26.6, "celesta": -26.3, "music_box": -22.3, "vibraphone": -18.7, "marimba": -28.2,
    "xylophone": -38.7, "tubular_bells": -19.2, "violin": -20.3, "cello": -18.4,
    "pizzicato": -29.0, "harp": -17.1, "timpani": -22.2, "strings": -10.4,
    "slow_strings": -23.3, "choir": -22.4, "acoustic_bass": -21.1, "finger_bass": -21.8,
    "fretless_bass": -21.5, "flute": -20.8, "recorder": -19.8, "pan_flute": -22.4,
    "shakuhachi": -20.3, "ocarina": -17.1, "new_age_pad": -17.1, "warm_pad": -24.2,
    "halo_pad": -23.8, "sitar": -26.6, "shamisen": -27.2, "koto": -24.7, "kalimba": -24.5,
    "fiddle": -21.3, "taiko": -19.9,
}
LEVEL_REFERENCE = statistics.median(LEVEL.values())
DRUM = {
    "kick": 36, "low_tom": 45, "floor_tom": 41, "mid_tom": 47, "ride_bell": 53,
    "chinese_cymbal": 52, "crash": 49, "tambourine": 54, "low_conga": 64,
    "open_conga": 63, "mute_conga": 62, "high_bongo": 60, "low_bongo": 61,
    "cabasa": 69, "maracas": 70, "claves": 75, "high_wood": 76, "low_wood": 77,
    "mute_triangle": 80, "triangle": 81, "finger_cymbal": 81,
}

_TOKEN = re.compile(r"^([#b]?)([0-7])([',]*)((?:[*/][0-9]+)*)$")


def parse_tune(text, tonic, bar_units, unit=EIGHTH):
    """Returns [(offset, duration, pitch or None)] in ticks and the total
    length; raises ValueError on a bar whose units do not add up."""
    notes = []
    position = 0
    for number, bar in enumerate(text.split("|")):
        bar = bar.strip()
        if not bar:
            continue
        units = 0.0
        for token in bar.split():
            m = _TOKEN.match(token)
            if not m:
                raise ValueError("bad token %r" % token)
            accidental, digit, octave, scale = m.groups()
            length = 1.0
            for op, value in re.findall(r"([*/])([0-9]+)", scale):
                length = length * int(value) if op == "*" else length / int(value)
            duration = int(round(length * unit))
            if digit == "0":
                pitch = None
            else:
                pitch = tonic + DEGREES[digit] + 12 * (octave.count("'") - octave.count(","))
                pitch += {"#": 1, "b": -1, "": 0}[accidental]
            notes.append((position, duration, pitch))
            position += duration
            units += length
        if abs(units - bar_units) > 1e-6:
            raise ValueError("bar %d (%s) has %g units, not %g" % (number + 1, bar, units, bar_units))
    return notes, position


def parse_chord(name):
    bass = None
    if "/" in name:
        name, bass_name = name.split("/")
        bass = PITCH_CLASSES[bass_name[0]] + (1 if bass_name[1:] == "#" else -1 if bass_name[1:] == "b" else 0)
    m = re.match(r"^([A-G])([#b]?)(.*)$", name)
    root = (PITCH_CLASSES[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]) % 12
    intervals = QUALITIES[m.group(3)]
    return root, intervals, (root if bass is None else bass % 12)


def chord_spans(chart, start, bar):
    """[(tick, length, chord)] for a chart such as "Am | F G | -" where '-'
    holds the chord before it through another bar."""
    spans = []
    for i, cell in enumerate(chart.split("|")):
        names = cell.split()
        tick = start + i * bar
        if names == ["-"]:
            t, length, c = spans[-1]
            spans[-1] = (t, length + bar, c)
            continue
        step = bar // len(names)
        for k, name in enumerate(names):
            spans.append((tick + k * step, step, parse_chord(name)))
    return spans


def close_voicing(chord, low, previous=None):
    """Chord tones stacked from the lowest note at or above `low`, with the
    bottom chosen near the previous voicing so that the parts move little."""
    root, intervals, _ = chord
    best = None
    for bottom in range(low - 4, low + 5):
        pitches = sorted({bottom + (root + i - bottom) % 12 + (12 if i >= 12 else 0) for i in intervals})
        cost = 0 if previous is None else sum(min(abs(p - q) for q in previous) for p in pitches)
        cost += abs(bottom - low) * 0.3
        if best is None or cost < best[0]:
            best = (cost, pitches)
    return best[1]


class Song:
    def __init__(self, title, bpm, beats=4, beat_unit=4, seed=1):
        self.title = title
        self.conductor = Track(title)
        self.tempo_map = [(0, bpm)]
        self.bpm = bpm
        self.bar = PPQ * 4 * beats // beat_unit
        self.beats = beats
        self.bar_units = beats * 8 / beat_unit  # in eighths
        self.tracks = []
        self.volumes = {}
        self.rng = random.Random(seed)
        tempo_event(self.conductor, 0, bpm)
        time_signature_event(self.conductor, 0, beats, beat_unit)
        self.conductor.meta(0, 0x02, b"Zimora project, generated by assets/music")

    # Set-up -----------------------------------------------------------------

    def instrument(self, name, program, volume=100, pan=64, reverb=60, chorus=10):
        """Adds a track for the instrument `program` (a key of PROGRAM).
        The channel volume is trimmed by the instrument's level; the channel
        volume acts as 40 log10(v / 127) dB in a General MIDI synthesiser."""
        trim = LEVEL_REFERENCE - LEVEL[program]
        volume = min(127, volume * 10 ** (trim / 40))
        program = PROGRAM[program]
        used = {t.channel for t in self.tracks}
        channel = next(c for c in range(16) if c != 9 and c not in used)
        return self._track(name, channel, program, volume, pan, reverb, chorus)

    def drums(self, name="Percussion", volume=90, reverb=50):
        return self._track(name, 9, 0, volume, 64, reverb, 0)

    def _track(self, name, channel, program, volume, pan, reverb, chorus):
        t = Track(name, channel)
        t.control(0, 0, 0)
        t.control(0, 32, 0)
        t.program(0, program)
        t.control(0, 7, volume)
        t.control(0, 10, pan)
        t.control(0, 91, reverb)
        t.control(0, 93, chorus)
        t.control(0, 11, 127)
        t.bend(0, 8192)
        self.tracks.append(t)
        self.volumes[id(t)] = volume
        return t

    def tune(self, text, tonic, unit=EIGHTH):
        return parse_tune(text, tonic, self.bar_units * EIGHTH / unit, unit)

    # Tempo and overall loudness ---------------------------------------------

    def tempo(self, tick, bpm):
        tempo_event(self.conductor, tick, bpm)
        self.tempo_map.append((tick, bpm))

    def ritardando(self, start, end, to_bpm, steps=8):
        from_bpm = self.bpm_at(start)
        for i in range(steps):
            f = (i + 1) / steps
            self.tempo(start + (end - start) * i // steps, from_bpm + (to_bpm - from_bpm) * f)

    def bpm_at(self, tick):
        return [b for t, b in sorted(self.tempo_map) if t <= tick][-1]

    def fade(self, start, end, to_factor, steps=16, tracks=None):
        """Lowers (or raises) the channel volume of the tracks towards
        to_factor times their set volume between start and end."""
        for t in tracks or self.tracks:
            base = self.volumes[id(t)]
            for i in range(steps + 1):
                f = 1 + (to_factor - 1) * i / steps
                t.control(start + (end - start) * i // steps, 7, base * f)

    # Parts ------------------------------------------------------------------

    def melody(self, track, start, tune, velocity=84, swell=12, legato=0.94, phrase_bars=2,
               jitter=8, scoop=0.0, vibrato=0, grace=0.0, grace_scale=None, octave=0,
               tremolo=False):
        """Plays a tune. Loudness rises and falls over each phrase, a long note
        leans a little louder, and the instrument's touches are optional:
        scoop bends into some long notes from below (the way a shakuhachi or a
        fiddle player reaches a note), vibrato deepens through long notes,
        grace adds a quick upper neighbour before some notes (a koto's
        ornament) and tremolo repeats long notes as a plucked instrument
        sustains them."""
        notes, _ = tune
        phrase = phrase_bars * self.bar
        previous_pitch = None
        for offset, duration, pitch in notes:
            if pitch is None:
                previous_pitch = None
                continue
            pitch += 12 * octave
            tick = start + offset
            position = (offset % phrase) / phrase
            vel = velocity + swell * math.sin(math.pi * position) - swell / 3
            if duration >= PPQ:
                vel += 4
            if offset % self.bar == 0:
                vel += 3
            vel += self.rng.uniform(-4, 4)
            shift = 0 if offset == 0 else int(self.rng.uniform(-jitter, jitter))
            on = max(start, tick + shift)
            length = max(30, int(duration * legato) - (on - tick))
            if grace and duration >= PPQ and pitch != previous_pitch and self.rng.random() < grace:
                upper = self._neighbour_above(pitch, grace_scale)
                track.note(max(start, on - 55), 50, upper, vel - 12)
            if tremolo and duration >= 2 * PPQ:
                step = SIXTEENTH
                k = 0
                for t in range(on, on + length - step // 2, step):
                    track.note(t, step - 10, pitch, vel - (0 if k == 0 else 14 + 6 * math.sin(k)))
                    k += 1
            else:
                track.note(on, length, pitch, vel)
            if scoop and duration >= PPQ and self.rng.random() < scoop:
                for i in range(6):
                    track.bend(on + i * 14, 8192 - 1300 * (1 - i / 5) ** 2)
            if vibrato and duration >= 2 * PPQ:
                for i in range(9):
                    t = on + int(length * (0.3 + 0.7 * i / 8))
                    depth = vibrato * min(1.0, i / 5)
                    track.control(t, 1, depth)
                track.control(on + length, 1, 0)
            previous_pitch = pitch

    @staticmethod
    def _neighbour_above(pitch, scale):
        if not scale:
            return pitch + 2
        for step in range(1, 5):
            if (pitch + step) % 12 in scale:
                return pitch + step
        return pitch + 2

    def pad(self, track, start, chart, low=55, velocity=58, swell=18):
        """Holds each chord of the chart, swelling and easing through it."""
        previous = None
        for tick, length, chord in chord_spans(chart, start, self.bar):
            pitches = close_voicing(chord, low, previous)
            for p in pitches:
                track.note(tick + int(self.rng.uniform(0, 20)), length - 20, p,
                           velocity + self.rng.uniform(-3, 3))
            steps = max(4, length // EIGHTH)
            for i in range(steps):
                f = i / steps
                track.control(tick + i * length // steps, 11,
                              100 + swell * math.sin(math.pi * f) - swell * 0.4 * f)
            previous = pitches

    def arpeggio(self, track, start, chart, pattern, low=55, velocity=62, unit=EIGHTH,
                 accent=8, length_factor=1.6):
        """Breaks each chord into the pattern: a list of indices into the
        chord tones counted upwards from `low` (None for a rest), one per
        unit, repeated through the chord. Notes ring for length_factor units
        but are damped when the chord changes."""
        previous = None
        for tick, length, chord in chord_spans(chart, start, self.bar):
            root, intervals, _ = chord
            base = close_voicing(chord, low, previous)
            previous = base
            tones = base + [p + 12 for p in base] + [p + 24 for p in base]
            k = 0
            for t in range(tick, tick + length, unit):
                index = pattern[k % len(pattern)]
                k += 1
                if index is None:
                    continue
                vel = velocity + (accent if (t - start) % self.bar == 0 else 0)
                vel += self.rng.uniform(-5, 5)
                onset = t + int(self.rng.uniform(0, 6))
                ring = min(int(unit * length_factor), tick + length - onset)
                track.note(onset, ring, tones[min(index, len(tones) - 1)], vel)

    def bass(self, track, start, chart, pattern, low=36, velocity=70):
        """Plays the pattern under each chord: (offset in eighths, 'R' root,
        '5' fifth or '8' octave, length in eighths) entries, repeated every
        bar of the chord."""
        for tick, length, chord in chord_spans(chart, start, self.bar):
            root, _, bass_pc = chord
            base = low + (bass_pc - low) % 12
            intervals = {"R": 0, "5": 7, "8": 12, "4": 5, "6": 9, "2": 2}
            for bar_start in range(tick, tick + length, self.bar):
                for offset, degree, dur in pattern:
                    t = bar_start + offset * EIGHTH
                    if t >= tick + length:
                        continue
                    vel = velocity + (6 if offset == 0 else 0) + self.rng.uniform(-4, 4)
                    track.note(t, min(dur * EIGHTH, tick + length - t) - 20, base + intervals[degree], vel)

    def percussion(self, track, start, bars, grid, velocity=70, steps_per_beat=4):
        """grid maps a drum name to a string of steps for one bar ('x' a hit,
        'X' an accent, 'o' a soft hit, anything else a rest)."""
        step = PPQ // steps_per_beat
        for b in range(bars):
            for name, row in grid.items():
                for i, c in enumerate(row):
                    if c in "xXo":
                        vel = velocity + {"x": 0, "X": 18, "o": -22}[c] + self.rng.uniform(-6, 6)
                        track.note(start + b * self.bar + i * step + int(self.rng.uniform(0, 8)),
                                   step, DRUM[name], vel)

    # Output -----------------------------------------------------------------

    def write(self, path, tail_seconds=2.0):
        last = max(t.last_tick() for t in self.tracks + [self.conductor])
        end = last + int(tail_seconds * self.bpm_at(last) / 60 * PPQ)
        write_file(path, [self.conductor] + self.tracks, end)
        return seconds(self.tempo_map, end)


def harmonise(tune, tonic, degrees, steps):
    """Moves every note of a tune by `steps` degrees of a scale (given as
    semitones above the tonic), keeping rhythm and rests: a parallel voice
    in the scale's own intervals, as folk ensembles double a tune."""
    notes, length = tune
    ladder = sorted({tonic + d + 12 * o for d in degrees for o in range(-3, 4)})
    moved = []
    for offset, duration, pitch in notes:
        if pitch is None or pitch not in ladder:
            moved.append((offset, duration, pitch))
            continue
        moved.append((offset, duration, ladder[ladder.index(pitch) + steps]))
    return moved, length

