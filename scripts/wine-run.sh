#!/usr/bin/env bash
# Runs a Windows program of the Windows build under Wine, with the Qt it was built against:
# the test runner starts every test of build-windows/ through this.
set -euo pipefail
qt_prefix=${TALVERO_QT_MINGW:-${TALVERO_CACHE:-$HOME/.cache/talvero}/qt-mingw-6.4.2}
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")

export WINEPREFIX=${WINEPREFIX:-${TALVERO_CACHE:-$HOME/.cache/talvero}/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono nor Gecko: nothing here needs them, and Wine would offer to download them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEPATH="$(winepath -w "$qt_prefix/bin");$(winepath -w "$runtime");$(winepath -w /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH="$(winepath -w "$qt_prefix/plugins")"
exec wine "$@"
