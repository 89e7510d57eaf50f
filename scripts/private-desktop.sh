# Sourced by the scripts that look at the game on a desktop of its own: starts a private X
# server (Xvfb) for the rest of the script and makes a temporary portable copy of the game, so
# that the build's own settings and scores are not touched. Everything goes when the script
# ends.
#
#   bin=BUILD/bin; screen=WIDTHxHEIGHT; . scripts/private-desktop.sh
#
# Gives $work (a temporary folder), $copy (the portable copy's folder), and:
#   start_game   starts the copy and waits until its main window shows: $gpid is the process,
#                $window the window's X id
#   stop_game    ends it
#   cpu_ns       the on-CPU time in nanoseconds of every thread of the game, or of the
#                /proc/PID/task/TID folders it is given
# Needs xvfb and xdotool (apt-get install xvfb xdotool).

for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool)" >&2; exit 2; }
done
[ -x "$bin/zimora" ] || { echo "$bin/zimora is missing; build it first" >&2; exit 2; }

work=$(mktemp -d)
xpid="" gpid="" window=""
cleanup() {
  [ -n "$gpid" ] && kill "$gpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
# The number comes a moment before the server takes connections.
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
export ZIMORA_AUDIO_DRIVER=${ZIMORA_AUDIO_DRIVER:-none}
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A portable copy: the program with the data tree linked beside it.
copy=$work/zimora
mkdir "$copy"
cp "$bin/zimora" "$copy/"
# Every data file and folder the build gives (help copies and translations included), but not
# the build's other programs nor its own settings and scores.
for path in "$bin"/*; do
  name=$(basename "$path")
  [ -f "$path" ] && { [ -x "$path" ] || [ "${name%.ini}" != "$name" ]; } && continue
  ln -s "$(realpath "$path")" "$copy/$name"
done

start_game() {
  "$copy/zimora" >>"$work/zimora.log" 2>&1 &
  gpid=$!
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Zimora 6' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "the game showed no window; see its output:" >&2; cat "$work/zimora.log" >&2; exit 1; }
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool mousemove "${screen%x*}" "${screen#*x}"
  sleep 3
}

stop_game() {
  kill "$gpid" 2>/dev/null || true
  wait "$gpid" 2>/dev/null || true
  gpid=""
}

cpu_ns() {
  local total=0 run _ task tasks
  if [ $# -gt 0 ]; then tasks=("$@"); else tasks=(/proc/"$gpid"/task/*); fi
  for task in "${tasks[@]}"; do
    read -r run _ <"$task/schedstat" 2>/dev/null || continue
    total=$((total + run))
  done
  echo "$total"
}
