#!/bin/bash
# Takes the screenshots that the AppStream metadata names, on a private X server, and writes
# them beside this script; the project publishes them under its homepage.
#   welcome.png     the welcome panel, as the game first opens
#   solitaire.png   a new game of solitaire on the Traditional layout
#
#   packaging/screenshots/take.sh [BUILD_DIR]      (default: build)
#
# Needs the game built, xvfb, xdotool and imagemagick (apt-get install xvfb xdotool imagemagick).
set -eu
cd "$(dirname "$0")/../.."
build=${1:-build}
bin=$build/bin
out=packaging/screenshots
command -v import >/dev/null || { echo "import is missing (apt-get install imagemagick)" >&2; exit 2; }
screen=1280x1024
. scripts/private-desktop.sh

# The window alone, without metadata that would change the file at every run.
shoot() {
  import -window "$window" "$work/shot.png"
  convert "$work/shot.png" -strip -define png:compression-level=9 "$out/$1"
  echo "$out/$1: $(identify -format '%wx%h' "$out/$1")"
}

printf '[Zimora]\nPlayMusic=0\nStartDirectly=0\n' >"$copy/Zimora.ini"
start_game
shoot welcome.png
stop_game

printf '[Zimora]\nPlayMusic=0\nStartDirectly=1\n' >"$copy/Zimora.ini"
start_game
shoot solitaire.png
stop_game
