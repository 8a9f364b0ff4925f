#!/usr/bin/env bash
# Builds Talvero and prints the benchmark table: each figure beside a baseline measured
# in the same run. Arguments go to the benchmark, e.g. --sizes 1000,10000 --runs 3.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${TALVERO_BUILD_DIR:-$root/build}

"$root/scripts/build.sh" >/dev/null
QT_QPA_PLATFORM=offscreen "$build_dir/talvero_bench" "$@"
