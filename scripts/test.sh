#!/usr/bin/env bash
# Installs what is missing, builds Talvero and runs every check: the formatting of the
# sources, the tests, a short run of the benchmark, and the tests again in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer; and, where Qt for Windows was built before, the
# Windows build with its tests under Wine.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${TALVERO_BUILD_DIR:-$root/build}
sanitize_dir=${TALVERO_SANITIZE_BUILD_DIR:-$root/build-sanitize}

"$root/scripts/install-deps.sh"

echo "== Formatting"
"$root/scripts/check-format.sh"

echo "== Build and tests"
TALVERO_BUILD_DIR=$build_dir "$root/scripts/build.sh"
ctest --test-dir "$build_dir" --output-on-failure

echo "== Benchmark, short run"
QT_QPA_PLATFORM=offscreen "$build_dir/talvero_bench" --sizes 1000 --runs 1 --memory 0

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
TALVERO_BUILD_DIR=$sanitize_dir "$root/scripts/build.sh" -DTALVERO_SANITIZE=ON
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    ctest --test-dir "$sanitize_dir" --output-on-failure

echo "== Windows build and tests under Wine"
# Only where Qt for Windows was built before: building it takes hours (scripts/build-windows.sh).
qt_mingw=${TALVERO_QT_MINGW:-${TALVERO_CACHE:-$HOME/.cache/talvero}/qt-mingw-6.4.2}
if [ -e "$qt_mingw/BUILD-TIME" ]; then
    "$root/scripts/test-windows.sh"
else
    echo "Skipped: there is no Qt for Windows in $qt_mingw; scripts/build-windows.sh builds it once."
fi
