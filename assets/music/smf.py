"""A minimal writer of Standard MIDI Files, format 1.

Track 0 is the conductor track (title, time signature, tempo map); every
other track carries one instrument on one channel. Times are absolute ticks
until the file is written, where they become delta times. Events that share
a tick keep a fixed order: meta events, then note-offs, then controllers and
program changes, then note-ons, so that a repeated note is released before it
is struck again and a controller set on a beat applies to the note on it.
"""

import os
import struct

PPQ = 480

_META, _OFF, _CTRL, _ON = 0, 1, 2, 3


def _vlq(value):
    if value < 0 or value > 0x0FFFFFFF:
        raise ValueError("delta time out of range: %d" % value)
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name, channel=None):
        self.name = name
        self.channel = channel
        self.events = []  # (tick, order, sequence, bytes)
        self._sequence = 0

    def _add(self, tick, order, data):
        if tick < 0:
            raise ValueError("%s: event before the start (%d)" % (self.name, tick))
        self.events.append((int(tick), order, self._sequence, bytes(data)))
        self._sequence += 1

    def meta(self, tick, kind, payload):
        self._add(tick, _META, bytes([0xFF, kind]) + _vlq(len(payload)) + payload)

    def note(self, tick, duration, pitch, velocity):
        if not 0 <= pitch <= 127:
            raise ValueError("%s: pitch %d out of range" % (self.name, pitch))
        velocity = max(1, min(127, int(round(velocity))))
        duration = max(1, int(duration))
        self._add(tick, _ON, [0x90 | self.channel, pitch, velocity])
        self._add(tick + duration, _OFF, [0x80 | self.channel, pitch, 64])

    def control(self, tick, number, value):
        self._add(tick, _CTRL, [0xB0 | self.channel, number, max(0, min(127, int(round(value))))])

    def program(self, tick, number):
        self._add(tick, _CTRL, [0xC0 | self.channel, number])

    def bend(self, tick, value):
        value = max(0, min(16383, int(round(value))))
        self._add(tick, _CTRL, [0xE0 | self.channel, value & 0x7F, value >> 7])

    def last_tick(self):
        return max((e[0] for e in self.events), default=0)

    def chunk(self, end_tick):
        body = bytearray()
        body += _vlq(0) + bytes([0xFF, 0x03]) + _vlq(len(self.name.encode())) + self.name.encode()
        now = 0
        for tick, _, _, data in sorted(self.events):
            body += _vlq(tick - now) + data
            now = tick
        body += _vlq(max(0, end_tick - now)) + bytes([0xFF, 0x2F, 0x00])
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def tempo_event(track, tick, bpm):
    track.meta(tick, 0x51, struct.pack(">I", int(round(60_000_000 / bpm)))[1:])


def time_signature_event(track, tick, numerator, denominator):
    power = {2: 1, 4: 2, 8: 3}[denominator]
    track.meta(tick, 0x58, bytes([numerator, power, 24, 8]))


def write_file(path, tracks, end_tick):
    """Writes all tracks, every one ending at end_tick so that the length of
    the piece is the same whichever track a player measures."""
    data = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    data += b"".join(t.chunk(end_tick) for t in tracks)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def seconds(tempo_map, tick):
    """Time in seconds of a tick under a tempo map [(tick, bpm), ...]."""
    total = 0.0
    points = sorted(tempo_map)
    for i, (start, bpm) in enumerate(points):
        end = points[i + 1][0] if i + 1 < len(points) else None
        if tick <= start:
            break
        span = (min(tick, end) if end is not None else tick) - start
        total += span / PPQ * 60.0 / bpm
    return total
