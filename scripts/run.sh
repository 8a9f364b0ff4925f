#!/usr/bin/env bash
# Installs what is missing, builds Talvero and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${TALVERO_BUILD_DIR:-$root/build}

"$root/scripts/build.sh"
exec "$build_dir/talvero" "$@"
