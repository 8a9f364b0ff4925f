#!/usr/bin/env bash
# Runs Talvero's tests in the Windows build under Wine: the widget-free tests (name rules,
# engine, batches, recovery, history records), the window tests on Qt's offscreen platform,
# and a short run of the random test. Builds first (scripts/build-windows.sh; only what changed
# is built again). Wine keeps its own Windows folders in ~/.cache/talvero/wine.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${TALVERO_WINDOWS_BUILD_DIR:-$root/build-windows}

TALVERO_WINDOWS_BUILD_DIR=$build_dir "$root/scripts/build-windows.sh"

started=$(date +%s)
# Wine makes its first Windows on first use; made here, so that no test's time goes to it.
"$root/scripts/wine-run.sh" cmd /c exit >/dev/null

# The check of the catalogues against the sources runs the host's lupdate, and is the same on
# every system: the Linux run makes it.
export TALVERO_RANDOM_SEQUENCES=${TALVERO_RANDOM_SEQUENCES:-2}
export TALVERO_RANDOM_STEPS=${TALVERO_RANDOM_STEPS:-40}
ctest --test-dir "$build_dir" --output-on-failure --timeout 900 --parallel 2 -E '^tst_catalogues$'
echo "Windows tests under $(wine --version) took $((($(date +%s) - started + 59) / 60)) minutes."
