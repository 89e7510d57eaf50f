#!/bin/bash
# Measures what the game costs a desktop, on a private X server (Xvfb), and prints the figures:
#   - CPU time used while idle for 20 s at the welcome panel, in a game, and paused (music off),
#     in a game with music on (and the UI thread's share of that), and by a bare Qt window
#     whose only content is a clock that changes once a second;
#   - resident memory after start-up with a game on screen and music on, the same with music
#     off, and that of the bare Qt window below;
#   - the time to the first paint, against a bare Qt 6 window built beside the game, as the
#     median of several starts taken in turn.
#
#   bench/desktop_figures.sh [BUILD_DIR]      (default: build)
#
# Needs the game built with its bench helpers (cmake --build build --target zimora
# zimora-bare-window zimora-first-paint), and xvfb and xdotool (apt-get install xvfb xdotool;
# zimora-first-paint needs libxcb-damage0-dev at build time). The game runs from a temporary
# portable copy, so the build's own settings and scores are not touched.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
bin=$build/bin
idle_seconds=20
paint_runs=7

for program in zimora-bare-window zimora-first-paint; do
  [ -x "$bin/$program" ] || { echo "$bin/$program is missing; build it first" >&2; exit 2; }
done
screen=1920x1080
. scripts/private-desktop.sh

settings() { # PlayMusic StartDirectly
  printf '[Zimora]\nPlayMusic=%s\nStartMusic=1\nStartDirectly=%s\n' "$1" "$2" >"$copy/Zimora.ini"
}

idle_cpu() {
  local before after
  before=$(cpu_ns)
  sleep "$idle_seconds"
  after=$(cpu_ns)
  awk -v ns=$((after - before)) -v s="$idle_seconds" \
    'BEGIN { printf "%.3f s (%.2f %%)", ns / 1e9, ns / 1e7 / s }'
}

settings 0 0
start_game
welcome=$(idle_cpu)
xdotool key F2
sleep 3
game=$(idle_cpu)
xdotool key F12
sleep 3
paused=$(idle_cpu)
stop_game

# With music on, the synthesiser renders on the sound thread; the UI thread (whose task
# number is the process's) should cost no more than with music off.
ui_thread_cpu() {
  local ns=$((after_ui - before_ui))
  awk -v ns=$ns 'BEGIN { printf "%.3f s", ns / 1e9 }'
}

settings 1 1
start_game
sleep 2
rss=$(awk '/^VmRSS:/ { printf "%.1f MB", $2 / 1024 }' "/proc/$gpid/status")
xdotool key F2
sleep 3
before_ui=$(cpu_ns "/proc/$gpid/task/$gpid")
music=$(idle_cpu)
after_ui=$(cpu_ns "/proc/$gpid/task/$gpid")
music_ui=$(ui_thread_cpu)
stop_game

# The same with music off: what the synthesiser and its libraries add shows as the difference.
settings 0 1
start_game
sleep 2
quiet_rss=$(awk '/^VmRSS:/ { printf "%.1f MB", $2 / 1024 }' "/proc/$gpid/status")
stop_game

# The same figure for the bare window, to show what Qt itself takes.
"$bin/zimora-bare-window" >/dev/null 2>&1 &
gpid=$!
sleep 3
bare_rss=$(awk '/^VmRSS:/ { printf "%.1f MB", $2 / 1024 }' "/proc/$gpid/status")
stop_game

# What a clock that changes once a second costs any Qt program on this machine and X server:
# the floor under the in-game figure, whose play clock must change as often.
"$bin/zimora-bare-window" --clock >/dev/null 2>&1 &
gpid=$!
sleep 3
bare_clock=$(idle_cpu)
stop_game

settings 0 0
: >"$work/bare" && : >"$work/splash" && : >"$work/main"
for _ in $(seq "$paint_runs"); do
  "$bin/zimora-first-paint" "$bin/zimora-bare-window" | awk '/^first_paint_ms/ {print $2}' >>"$work/bare"
  "$bin/zimora-first-paint" -w 'Zimora 6' "$copy/zimora" >"$work/run"
  awk '/^first_paint_ms/ {print $2}' "$work/run" >>"$work/splash"
  awk '/^window_paint_ms/ {print $2}' "$work/run" >>"$work/main"
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare=$(median "$work/bare")
splash=$(median "$work/splash")
main=$(median "$work/main")

echo "CPU while idle ${idle_seconds} s, welcome panel: $welcome"
echo "CPU while idle ${idle_seconds} s, in a game:     $game"
echo "CPU while idle ${idle_seconds} s, paused:        $paused"
echo "CPU while idle ${idle_seconds} s, in a game with music on: $music, of which the UI thread $music_ui"
echo "CPU while idle ${idle_seconds} s, bare Qt window with a one-second clock: $bare_clock"
echo "resident memory, game and music on:     $rss (music off: $quiet_rss; bare Qt window: $bare_rss)"
awk -v b="$bare" -v s="$splash" -v m="$main" -v n="$paint_runs" 'BEGIN {
  printf "first paint, median of %d starts: bare Qt window %.0f ms; game %.0f ms (%.2fx), main window %.0f ms (%.2fx)\n", n, b, s, s / b, m, m / b }'
