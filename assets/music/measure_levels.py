#!/usr/bin/python3
"""Measures how loud each General MIDI program of arrange.PROGRAM sounds as
the game plays it, through FluidSynth with TimGM6mb (the font the game
installs), and prints the LEVEL table for arrange.py.

    /usr/bin/python3 assets/music/measure_levels.py build/bin/zimora-tool [FOLDER]

Each program plays the same phrase (a pentatonic line up and down in quarter
notes at 100 beats a minute, in the instrument's own register) at velocity 90,
channel volume 100 and the pieces' reverb send; `zimora-tool music` renders it
and reports level_dbfs, the 80th percentile of 100 ms windows. With FOLDER,
the phrases and their sound (NAME.mid, NAME.wav) are kept there to listen to.
Standard library only.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from arrange import PROGRAM  # noqa: E402
from smf import PPQ, Track, tempo_event, write_file  # noqa: E402

FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
# The lowest note of the phrase for the instruments that do not play around
# middle C.
REGISTER = {
    "acoustic_bass": 36, "finger_bass": 36, "fretless_bass": 36, "cello": 48,
    "timpani": 43, "taiko": 48, "celesta": 72, "music_box": 72, "xylophone": 72,
    "tubular_bells": 60, "marimba": 60,
}
STEPS = [0, 2, 4, 7, 9, 12, 9, 7, 4, 2, 0, 4, 7, 12, 7, 0]


def phrase_file(path, name):
    conductor = Track("Level")
    tempo_event(conductor, 0, 100)
    track = Track(name, 0)
    track.program(0, PROGRAM[name])
    track.control(0, 7, 100)
    track.control(0, 91, 60)
    low = REGISTER.get(name, 60)
    for i, step in enumerate(STEPS):
        track.note(i * PPQ, int(PPQ * 0.9), low + step, 90)
    write_file(path, [conductor, track], len(STEPS) * PPQ + PPQ)


def level(tool, name, folder):
    midi = os.path.join(folder, name + ".mid")
    phrase_file(midi, name)
    output = subprocess.run([tool, "music", midi, "--out", os.path.join(folder, name + ".wav"),
                             "--font", FONT],
                            check=True, capture_output=True, text=True).stdout
    figures = dict(line.split() for line in output.splitlines())
    return float(figures["level_dbfs"])


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: measure_levels.py PATH/TO/zimora-tool [FOLDER]")
    with tempfile.TemporaryDirectory() as scratch:
        folder = sys.argv[2] if len(sys.argv) == 3 else scratch
        os.makedirs(folder, exist_ok=True)
        levels = {name: level(sys.argv[1], name, folder) for name in PROGRAM}
    print("LEVEL = {")
    items = ['"%s": %.1f' % (name, value) for name, value in levels.items()]
    line = "   "
    for item in items:
        if len(line) + len(item) + 2 > 96:
            print(line)
            line = "   "
        line += " " + item + ","
    print(line)
    print("}")


if __name__ == "__main__":
    main()
