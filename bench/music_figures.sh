#!/bin/bash
# Measures what the music costs and how loud it plays, and prints the figures:
#   - resident memory after start-up with a game on screen: music off, music on with TimGM6mb
#     (named by the SoundFont setting), and music on with the system's default font;
#   - CPU time of the whole game over a minute in a game with music on, against the same minute
#     with music off, as a share of one core; and what rendering one second of music takes on
#     its own (zimora-bench's BM_MusicSecond);
#   - for each shipped piece, as zimora-tool music renders it through FluidSynth and TimGM6mb:
#     peak and RMS level, clipped samples, and how far the limiter turned it down.
#
#   bench/music_figures.sh [BUILD_DIR]      (default: build)
#
# Needs the game, zimora-tool and zimora-bench built, and xvfb and xdotool (apt-get install
# xvfb xdotool). The game runs from a temporary portable copy on a private X server, so the
# build's own settings are not touched; its sound goes nowhere, at a device's pace.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
bin=$build/bin
minute=60
font=/usr/share/sounds/sf2/TimGM6mb.sf2

for program in zimora-tool zimora-bench; do
  [ -x "$bin/$program" ] || { echo "$bin/$program is missing; build it first" >&2; exit 2; }
done
[ -r "$font" ] || { echo "$font is missing (apt-get install timgm6mb-soundfont)" >&2; exit 2; }
screen=1920x1080
. scripts/private-desktop.sh

settings() { # PlayMusic SoundFont
  printf '[Zimora]\nPlayMusic=%s\nStartMusic=1\nStartDirectly=1\nSoundFont=%s\n' "$1" "$2" \
    >"$copy/Zimora.ini"
}

rss() {
  awk '/^VmRSS:/ { printf "%.1f MB", $2 / 1024 }' "/proc/$gpid/status"
}

# The game's CPU time over a minute after start-up, in nanoseconds.
minute_cpu() {
  local before after
  before=$(cpu_ns)
  sleep "$minute"
  after=$(cpu_ns)
  echo $((after - before))
}

settings 0 ""
start_game
quiet_rss=$(rss)
quiet_cpu=$(minute_cpu)
stop_game

settings 1 "$font"
start_game
music_rss=$(rss)
music_cpu=$(minute_cpu)
grep -i "sound\|music" "$work/zimora.log" >&2 || true
stop_game

settings 1 ""
start_game
default_rss=$(rss)
stop_game

default_font=$(readlink -f /usr/share/sounds/sf2/default-GM.sf2 2>/dev/null || echo none)
echo "resident memory with a game on screen: music off $quiet_rss; music on with TimGM6mb" \
  "$music_rss; music on with the default font ($default_font) $default_rss"
awk -v on="$music_cpu" -v off="$quiet_cpu" -v s="$minute" 'BEGIN {
  printf "CPU over %d s in a game: music on %.2f s, music off %.2f s; the music %.2f %% of a core\n",
    s, on / 1e9, off / 1e9, (on - off) / 1e7 / s }'
"$bin/zimora-bench" --benchmark_filter=BM_MusicSecond 2>/dev/null |
  awk '/BM_MusicSecond.*_mean/ { printf "rendering one second of Night with TimGM6mb: %s %s of CPU (%.2f %% of a core)\n", $4, $5, $4 / 10 }'
echo "load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg) (on $(nproc) cores)"

echo "each piece through FluidSynth and TimGM6mb:"
for piece in "$bin"/Musics/*.mid; do
  "$bin/zimora-tool" music "$piece" --out "$work/piece.wav" --font "$font" |
    awk -v name="$(basename "$piece" .mid)" '
      { figure[$1] = $2 }
      END { printf "  %-14s peak %6.1f dBFS  RMS %6.1f dBFS  clipped %d  limited %.1f dB\n",
              name, figure["peak_dbfs"], figure["rms_dbfs"], figure["clipped"], figure["limited_db"] }'
done
