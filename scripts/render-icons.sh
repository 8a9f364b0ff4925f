#!/usr/bin/env bash
# Renders the icon sources in resources/icons/ to the PNGs in resources/images/
# and builds resources/talvero.ico from TLV.svg.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
icons="$root/resources/icons"
images="$root/resources/images"

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "rsvg-convert not found: install the Debian package librsvg2-bin (apt-get install librsvg2-bin)" >&2
    exit 1
fi
if ! command -v convert >/dev/null 2>&1; then
    echo "convert not found: install the Debian package imagemagick (apt-get install imagemagick)" >&2
    exit 1
fi

# PNG name (without extension) and its size in pixels. Each is also rendered at the sizes
# the program shows icons at, where not larger than the original: at 16 and 32 pixels as raw
# RGBA pixels, 8 bits a channel, row after row, so that opening the window takes no decoding
# and no scaling of the large originals; at 64 pixels (for screens of twice the density) as PNG.
sizes=(
    "TLV 128"
    "1364501368_Folder 128"
    "1312124021_sort-ascend 32"
    "1312124024_sort-descend 32"
    "sort-date-taken 32"
    "sort-date-modified 32"
    "up_256 128"
    "down 128"
    "deletefromhdd 48"
    "1299411084_DeleteRed 128"
    "1311859329_edit-clear 128"
    "Information 128"
    "system-help 128"
    "applications-education-language 64"
    "1354116676_exit 128"
    "switch 128"
    "warning 48"
    "Cancel 128"
    "preview 128"
    "clear_preview 128"
    "undo 128"
    "redo 128"
    "step-add 128"
    "step-remove 128"
    "recipe-save 128"
    "recipe-import 128"
    "recipe-export 128"
)

mkdir -p "$images"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Writes $1 (an SVG) as an 8-bit RGBA PNG of $2 x $2 pixels to $3.
render() {
    local tmp="$work/raw.png"
    rsvg-convert --width "$2" --height "$2" --format png --output "$tmp" "$1"
    convert "$tmp" -strip -define png:color-type=6 -define png:bit-depth=8 \
        -define png:exclude-chunks=date,time "PNG32:$3"
    rm -f "$tmp"
}

for entry in "${sizes[@]}"; do
    read -r name size <<<"$entry"
    src="$icons/$name.svg"
    if [ ! -f "$src" ]; then
        echo "missing source: $src" >&2
        exit 1
    fi
    render "$src" "$size" "$images/$name.png"
    echo "$name.png ${size}x${size}"
    for rendition in 16 32 64; do
        [ "$rendition" -le "$size" ] || continue
        mkdir -p "$images/$rendition"
        if [ "$rendition" -eq 64 ]; then
            [ "$rendition" -lt "$size" ] && render "$src" "$rendition" "$images/$rendition/$name.png"
        else
            rsvg-convert --width "$rendition" --height "$rendition" --format png --output "$work/raw.png" "$src"
            convert "$work/raw.png" -depth 8 "RGBA:$images/$rendition/$name.rgba"
        fi
    done
done

# The Windows icon: TLV.svg at 16, 32, 48, 64 and 128 pixels, 32 bits per pixel.
layers=()
for size in 16 32 48 64 128; do
    render "$icons/TLV.svg" "$size" "$work/$size.png"
    layers+=("$work/$size.png")
done
convert "${layers[@]}" -strip "$root/resources/talvero.ico"
echo "talvero.ico 16 32 48 64 128"
