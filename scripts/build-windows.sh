#!/usr/bin/env bash
# Builds Talvero for 64-bit Windows on this Debian machine: MinGW-w64 cross compiler, Qt's
# own sources from Debian's source package of the Qt the Linux build uses, Wine for the tests
# (scripts/test-windows.sh). Ends with build-windows/talvero.exe and a zip a Windows user can
# unpack and run (and, where NSIS is installed, an installer).
#
# Qt for Windows is built once, into ~/.cache/talvero/qt-mingw-6.4.2 (or $TALVERO_QT_MINGW),
# and reused on later runs. Building it takes long (see the file BUILD-TIME in that folder);
# it runs at the lowest priority, so that it takes only time the machine has spare.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qt_version=6.4.2
cache=${TALVERO_CACHE:-$HOME/.cache/talvero}
qt_prefix=${TALVERO_QT_MINGW:-$cache/qt-mingw-$qt_version}
build_dir=${TALVERO_WINDOWS_BUILD_DIR:-$root/build-windows}
jobs=${TALVERO_JOBS:-2}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
host_cmake_dir=$(dirname "$(dirname "$(find /usr/lib -path '*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake' -print -quit)")")

"$root/scripts/install-deps.sh" --windows

build_qt()
{
    local work=$cache/qt-mingw-$qt_version-build
    local package_version
    package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    case $package_version in
    $qt_version+*) ;;
    *)
        echo "The Linux build uses Qt $package_version, the Windows build wants $qt_version." >&2
        exit 1
        ;;
    esac

    echo "== Qt $qt_version for Windows, once: building it into $qt_prefix"
    local started
    started=$(date +%s)
    rm -rf "$work"
    mkdir -p "$work/source"
    (cd "$work/source" && apt-get source -q "qt6-base=$package_version")
    local source
    source=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' -print -quit)

    # Left out: what Talvero does not use (OpenGL, D-Bus, SQL, networking, printing, XML,
    # concurrency helpers), and tablet input, whose Windows header Debian's sources do not
    # carry. Everything else the program needs comes from Qt's own bundled libraries, so the
    # DLLs depend on nothing but Windows and the MinGW runtime.
    mkdir -p "$work/build"
    (
        cd "$work/build"
        nice -n 19 "$source/configure" \
            -prefix "$qt_prefix" -release -opensource -confirm-license \
            -xplatform win32-g++ -qt-host-path /usr \
            -nomake examples -nomake tests \
            -no-opengl -no-dbus -no-icu -no-zstd -no-feature-sql -no-feature-network \
            -no-feature-printsupport -no-feature-xml -no-feature-concurrent -no-feature-tabletevent \
            -no-feature-vulkan \
            -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-doubleconversion \
            -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir"
        nice -n 19 cmake --build . --parallel "$jobs"
        cmake --install .
    )
    local minutes=$((($(date +%s) - started + 59) / 60))
    echo "Qt $qt_version for MinGW-w64 built $(date -u +%F) in $minutes minutes" \
        "($jobs jobs, at the lowest priority, on $(nproc) cores)." | tee "$qt_prefix/BUILD-TIME"
    rm -rf "$work"
}

if [ ! -e "$qt_prefix/BUILD-TIME" ]; then
    build_qt
else
    echo "== Qt for Windows: $qt_prefix ($(cat "$qt_prefix/BUILD-TIME"))"
fi
