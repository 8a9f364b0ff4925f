#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Talvero need,
# skipping the ones that are already present. The libraries that read what files hold
# (Exiv2, TagLib, FFmpeg's libavformat) come with their headers; the exiv2 and ffmpeg
# programs make the tests' photos, songs and videos and the benchmark's baseline. With
# --windows it also installs what the Windows build needs (scripts/build-windows.sh): the
# MinGW-w64 cross compiler, Wine and NSIS, and makes Debian's source packages reachable, for
# Qt's own sources.
set -euo pipefail

windows=false
if [ "${1:-}" = "--windows" ]; then
    windows=true
fi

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
if $windows; then
    packages+=(
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 nsis
        dpkg-dev zip unzip fonts-dejavu-core
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

# The source entries mirror the binary ones: the same archives and suites, so that
# "apt-get source" brings the sources of exactly the packages installed here.
source_list=/etc/apt/sources.list.d/talvero-sources.sources
need_sources=false
if $windows && [ ! -e "$source_list" ] && ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d; then
    need_sources=true
fi

if [ ${#missing[@]} -eq 0 ] && ! $need_sources; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "Missing packages and no way to become root: ${missing[*]}" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if $need_sources; then
    echo "Adding source entries for the Debian suites in use"
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -e "$list" ] || continue
        sed -E 's/^Types:.*$/Types: deb-src/' "$list"
        echo
    done | "${as_root[@]}" tee "$source_list" >/dev/null
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$list" ] || continue
        sed -nE 's/^deb (.*)$/deb-src \1/p' "$list"
    done | "${as_root[@]}" tee "${source_list%.sources}.list" >/dev/null
fi
echo "Installing: ${missing[*]:-(none)}"
"${as_root[@]}" apt-get update -q
if [ ${#missing[@]} -gt 0 ]; then
    "${as_root[@]}" apt-get install -o DPkg::Lock::Timeout=600 -y -q --no-install-recommends "${missing[@]}"
fi
