#!/bin/sh
# Installs the build into a temporary prefix and checks what a desktop finds there: the
# programs, the data tree, a valid desktop entry and AppStream metadata whose screenshots exist,
# and icons of every size. Then starts the installed game on the offscreen platform with a temporary home folder,
# ends it as a desktop session does (SIGTERM) and checks that it kept the player's files in the
# home folder and left the installation as it was.
set -eu
build=$1
screenshots=$2
id=$3
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
prefix=$work/prefix
home=$work/home
mkdir "$home"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{print ($1*256+$2)*65536+$3*256+$4 "x" ($5*256+$6)*65536+$7*256+$8}'
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/zimora bin/zimora-tool share/zimora/zimora.rtf share/zimora/whatsnew.rtf \
    share/zimora/zimora_fr.rtf share/zimora/whatsnew_fr.rtf share/zimora/zimora_de.rtf \
    share/zimora/whatsnew_de.rtf share/zimora/zimora_es.rtf share/zimora/whatsnew_es.rtf \
    share/zimora/orange.jpg share/zimora/Layouts/Traditional.lay share/zimora/Musics \
    share/zimora/Tilesets share/zimora/Backgrounds \
    share/icons/hicolor/scalable/apps/$id.svg; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli refuses $metainfo"; }

# The screenshots the metadata names are published from the source tree's screenshot folder
# (taken by its take.sh); software centres want them at least 620x350.
names=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$names" ] || fail "the metadata names no screenshot"
for name in $names; do
  shot=$screenshots/$name
  [ -f "$shot" ] || fail "the metadata names $name, which is not in $screenshots"
  size=$(png_size "$shot")
  [ "${size%x*}" -ge 620 ] && [ "${size#*x}" -ge 350 ] || fail "the screenshot $name is only $size"
done
grep -q '^Exec=zimora$' "$desktop" || fail "the desktop entry does not start zimora"
# The window system names the running game's window class after the program (zimora) and its
# app id after the desktop entry: docks match it to the entry by either.
grep -q '^StartupWMClass=zimora$' "$desktop" || fail "the desktop entry names no window class"
grep -q "^Icon=$id\$" "$desktop" || fail "the desktop entry does not name the icons"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch the desktop entry"

for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  dimensions=$(png_size "$icon")
  [ "$dimensions" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dimensions"
done

find "$prefix" -exec stat -c '%n %s %Y %a' {} + | sort >"$work/before"

# run_game LOG [VARIABLE=VALUE...]: starts the installed game with the home folder and the
# variables given, asks it to end as a desktop session does, and fails unless it ends with 0.
# Each further SIGTERM dismisses a message box that the close may show.
run_game() {
  log=$1
  shift
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
    ZIMORA_AUDIO_DRIVER=none "$@" "$prefix/bin/zimora" >"$log" 2>&1 &
  pid=$!

  # SIGTERM is bit 15 of the caught-signal mask once the game has set up its handler; sent
  # earlier it would kill the game before it could write anything.
  caught=""
  for _ in $(seq 200); do
    mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    if [ -n "$mask" ] && [ $((0x$mask & 0x4000)) -ne 0 ]; then
      caught=1
      break
    fi
    sleep 0.1
  done
  [ -n "$caught" ] || fail "the installed game did not start"

  ended=""
  for tick in $(seq 300); do
    if [ $((tick % 10)) -eq 1 ]; then kill -TERM "$pid" 2>/dev/null || true; fi
    kill -0 "$pid" 2>/dev/null || { ended=1; break; }
    sleep 0.1
  done
  [ -n "$ended" ] || { cat "$log" >&2; fail "the installed game did not end"; }
  status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || { cat "$log" >&2; fail "the installed game ended with $status"; }
}

run_game "$work/zimora.log"
grep -q '^\[Zimora\]' "$home/.config/zimora/Zimora.ini" || fail "no settings in ~/.config/zimora"
[ -f "$home/.local/share/zimora/Hallfame.ini" ] || fail "no Hall of Fame in ~/.local/share/zimora"
[ -d "$home/.local/share/zimora/Layouts" ] || fail "no folder for the player's layouts"
find "$prefix" -exec stat -c '%n %s %Y %a' {} + | sort >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "the game changed its installation"

# A data folder that cannot be made, as on a read-only file system, still lets the game play:
# it starts, writes the settings it can at the close and ends normally.
echo "a file where the data folder should be" >"$work/readonly"
rm "$home/.config/zimora/Zimora.ini"
run_game "$work/readonly.log" XDG_DATA_HOME="$work/readonly/share"
grep -q '^\[Zimora\]' "$home/.config/zimora/Zimora.ini" ||
  fail "with a data folder that cannot be made, the game wrote no settings"
echo "installed into $prefix, ran from there and wrote only under the home folder"
