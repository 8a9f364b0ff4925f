#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Talvero need,
# skipping the ones that are already present. The libraries that read what files hold
# (Exiv2, TagLib, FFmpeg's libavformat) come with their headers; the exiv2 and ffmpeg
# programs make the tests' photos, songs and videos and the benchmark's baseline.
set -euo pipefail

packages=(
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libgl1-mesa-dev cmake ninja-build g++
    xvfb xauth imagemagick
    clang-format desktop-file-utils appstream groff-base bash-completion
    fuse3 fusefat exfat-fuse dosfstools exfatprogs
    pkg-config libexiv2-dev libtag1-dev libavformat-dev libavutil-dev
    exiv2 ffmpeg
    mmv rename
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "Missing packages and no way to become root: ${missing[*]}" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
