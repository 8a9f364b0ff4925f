#!/usr/bin/env bash
# Installs what is missing, builds Talvero and runs every check: the formatting of the
# sources, the tests, a short run of the benchmark, and the tests again in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer.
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
