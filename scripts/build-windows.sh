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

    # The minutes spent on the build are kept beside it as it goes, so that a build cut short
    # (a machine switched off, a session ended) goes on where it stopped at the next run and
    # still tells its whole time.
    local spent=0 started
    started=$(date +%s)
    if [ -e "$work/minutes" ] && [ -e "$work/build/build.ninja" ]; then
        spent=$(cat "$work/minutes")
        echo "== Qt $qt_version for Windows: going on with the build begun in $work ($spent minutes so far)"
    else
        echo "== Qt $qt_version for Windows, once: building it into $qt_prefix"
        rm -rf "$work"
        mkdir -p "$work/source" "$work/build"
        (cd "$work/source" && apt-get source -q "qt6-base=$package_version")
        local source
        source=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' -print -quit)
        # Kept with the build, which names it, so that the build goes on from any checkout.
        cp "$toolchain" "$work/toolchain.cmake"

        # Left out: what Talvero does not use (OpenGL, D-Bus, SQL, networking, printing, XML,
        # concurrency helpers), and tablet input, whose Windows header Debian's sources do not
        # carry. Everything else the program needs comes from Qt's own bundled libraries, so the
        # DLLs depend on nothing but Windows and the MinGW runtime.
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
                -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir"
        )
        spent=$((($(date +%s) - started) / 60))
        echo "$spent" >"$work/minutes"
    fi
    (
        while sleep 60; do
            echo $((spent + ($(date +%s) - started) / 60)) >"$work/minutes"
        done
    ) &
    local ticker=$!
    trap 'kill "$ticker" 2>/dev/null || true' EXIT
    nice -n 19 cmake --build "$work/build" --parallel "$jobs"
    kill "$ticker" 2>/dev/null || true
    trap - EXIT
    cmake --install "$work/build"
    local minutes=$((spent + ($(date +%s) - started + 59) / 60))
    echo "Qt $qt_version for MinGW-w64 built $(date -u +%F) in $minutes minutes" \
        "($jobs jobs, at the lowest priority, on $(nproc) cores shared with other work)." | tee "$qt_prefix/BUILD-TIME"
    rm -rf "$work"
}

if [ ! -e "$qt_prefix/BUILD-TIME" ]; then
    build_qt
else
    echo "== Qt for Windows: $qt_prefix ($(cat "$qt_prefix/BUILD-TIME"))"
fi

echo "== Talvero for Windows in $build_dir"
# Tests built here run under Wine (scripts/test-windows.sh): ctest starts each through it. There
# are no MinGW builds of the libraries that read photos, songs and videos, so it goes without them.
cmake -S "$root" -B "$build_dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt_prefix" -DCMAKE_FIND_ROOT_PATH="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="env;TALVERO_CACHE=$cache;TALVERO_QT_MINGW=$qt_prefix;$root/scripts/wine-run.sh" \
    -DTALVERO_FILE_READERS=OFF \
    "$@"
nice -n 5 cmake --build "$build_dir"

# The package: the program, the Qt libraries and plugins it loads, and the MinGW runtime, each
# found by following the DLLs the files name, from the program on; the catalogues and images
# are inside the program.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
name=Talvero-$version-windows-x64
stage=$build_dir/package/$name
rm -rf "$build_dir/package"
mkdir -p "$stage/platforms" "$stage/styles"
cp "$build_dir/talvero.exe" "$stage/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"

runtime_dirs=("$qt_prefix/bin")
for library in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    runtime_dirs+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$library")")")
done
runtime_dirs+=(/usr/x86_64-w64-mingw32/lib)

find_library()
{
    local dir
    for dir in "${runtime_dirs[@]}"; do
        if [ -e "$dir/$1" ]; then
            echo "$dir/$1"
            return
        fi
    done
}

pending=("$stage/talvero.exe" "$stage/platforms/qwindows.dll" "$stage/styles/qwindowsvistastyle.dll")
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r dll; do
        [ -e "$stage/$dll" ] && continue
        found=$(find_library "$dll")
        # What is not found here is Windows' own (kernel32.dll, user32.dll, ...).
        [ -n "$found" ] || continue
        cp "$found" "$stage/$dll"
        pending+=("$stage/$dll")
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
cp "$root/README.md" "$stage/README.md"

(cd "$build_dir/package" && rm -f "../$name.zip" && zip -qr "../$name.zip" "$name")
echo "Package: $build_dir/$name.zip"
ls "$stage" "$stage/platforms" "$stage/styles"

if command -v makensis >/dev/null 2>&1; then
    files=$build_dir/package/uninstall-files.nsh
    (cd "$stage" && find . -type f | sed -e 's|^\./||' -e 's|/|\\|g' -e 's|.*|    Delete "$INSTDIR\\&"|') >"$files"
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" -DOUTFILE="$build_dir/$name-setup.exe" \
        -DICON="$root/resources/talvero.ico" "$root/scripts/talvero-installer.nsi"
    echo "Installer: $build_dir/$name-setup.exe"
fi
