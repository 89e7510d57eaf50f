#!/usr/bin/python3
"""Writes the music installed with Zimora into data/Musics.

    /usr/bin/python3 assets/music/make_music.py

Every piece is a Standard MIDI File, format 1, with General MIDI instruments,
and must last between one and three minutes; the script stops with an error
otherwise. The output is the same on every run.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pieces import PIECES  # noqa: E402

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "Musics")


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, build in PIECES.items():
        song = build()
        length = song.write(os.path.join(OUT_DIR, name + ".mid"))
        print("%-16s %3d:%02d" % (name, length // 60, length % 60))
        if not 60 <= length <= 180:
            sys.exit("%s lasts %.0f s, not between one and three minutes" % (name, length))


if __name__ == "__main__":
    main()
