#!/usr/bin/env bash
# Makes docs/talvero.png: the real program on a virtual screen, a few photos listed
# from the command line, the preview on and a prefix typed, one row that Rename would refuse
# because its new name is already taken, and the pointer resting on that row's new name
# to show why.
# Needs xvfb, xdotool, openbox and imagemagick (installed here when missing, through sudo
# when not run as root). Uses the build in $TALVERO_BUILD_DIR, build/ by default.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${TALVERO_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" >/dev/null

missing=()
for tool in xdotool openbox; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        as_root=()
    elif command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "Missing tools and no way to become root: ${missing[*]}" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -q >/dev/null
    "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
fi

scratch=$(mktemp -d)
photos=/tmp/Photos
if [ -e "$photos" ]; then
    echo "$photos is in the way" >&2
    exit 1
fi
trap 'rm -rf "$scratch" "$photos"' EXIT
mkdir -p "$photos" "$scratch/config"
for name in IMG_0001.JPG IMG_0002.JPG IMG_0003.JPG IMG_0004.JPG "Holiday notes.txt" README; do
    echo "$name" > "$photos/$name"
done
echo "taken" > "$photos/Paris IMG_0003.JPG"

export XDG_CONFIG_HOME="$scratch/config" HOME="$scratch"
xvfb-run -a -s "-screen 0 900x640x24" bash -s "$root" "$build_dir" "$photos" <<'SCRIPT'
set -euo pipefail
root=$1 build_dir=$2 photos=$3
openbox >/dev/null 2>&1 &
sleep 1
# The six files named on the command line, listed as Open Files would list them.
"$build_dir/talvero" "$photos/IMG_0001.JPG" "$photos/IMG_0002.JPG" "$photos/IMG_0003.JPG" \
    "$photos/IMG_0004.JPG" "$photos/Holiday notes.txt" "$photos/README" >/dev/null 2>&1 &
sleep 2
window=$(xdotool search --sync --onlyvisible --name '^Talvero$' | head -1)
at() { xdotool mousemove --window "$window" "$1" "$2"; }
sleep 1

# All rows, the preview on, and a prefix.
at 300 300
xdotool click 1 key ctrl+a
xdotool key F5
at 200 110
xdotool click 1
xdotool type --delay 20 "Paris "
sleep 1
# Rest on the new name of the row that Rename would refuse, so that its tooltip shows.
at 430 420
sleep 0.5
at 430 327
sleep 2.5
# The window with its frame, cut out of the screen so that the tooltip shows too.
eval "$(xdotool getwindowgeometry --shell "$window")"
# xdotool counts the title bar twice in the window's position under this window manager.
import -window root -crop "$((WIDTH + 2))x$((HEIGHT + 25))+$((X - 2))+$((Y - 40))" +repage "$root/docs/talvero.png"
SCRIPT
echo "wrote docs/talvero.png"
