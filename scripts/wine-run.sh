#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, with the Qt it was built against. CTest starts
# every test of build-windows/ through this; each test has a Windows of its own there (its own
# registry, AppData and temporary folder), copied from one made once, as each test on Linux has
# a home of its own.
#
#   TALVERO_CACHE        where Qt for Windows and Wine's first Windows are (~/.cache/talvero)
#   TALVERO_WINE_PREFIX  the Windows to run in; the one made once where unset
#   TALVERO_WINE_TEST_REPORT  set for a QtTest program: its report is shown when it ends
set -euo pipefail
cache=${TALVERO_CACHE:-$HOME/.cache/talvero}
qt_prefix=${TALVERO_QT_MINGW:-$cache/qt-mingw-6.4.2}
template=$cache/wine
prefix=${TALVERO_WINE_PREFIX:-$template}

export WINEDEBUG=${WINEDEBUG:--all}
# No Mono nor Gecko: nothing here needs them, and Wine would offer to download them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

mkdir -p "$cache"
(
    flock 9
    if [ ! -e "$template/system.reg" ]; then
        WINEPREFIX=$template wineboot --init >/dev/null 2>&1
        WINEPREFIX=$template wineserver --wait
    fi
) 9>"$cache/wine.lock"
if [ ! -e "$prefix/system.reg" ]; then
    mkdir -p "$(dirname "$prefix")"
    rm -rf "$prefix"
    cp -a "$template" "$prefix"
fi
export WINEPREFIX=$prefix

runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
WINEPATH="$(winepath -w "$qt_prefix/bin");$(winepath -w "$runtime");$(winepath -w /usr/x86_64-w64-mingw32/lib)"
QT_PLUGIN_PATH=$(winepath -w "$qt_prefix/plugins")
export WINEPATH

# Wine hands a Windows program no variable whose name begins with QT_: the two that matter here
# reach it through the Windows' own environment, in its registry, and leave it when unset.
for variable in QT_PLUGIN_PATH QT_QPA_PLATFORM; do
    if [ -n "${!variable:-}" ]; then
        wine reg add 'HKCU\Environment' /v "$variable" /d "${!variable}" /f >/dev/null
    else
        wine reg delete 'HKCU\Environment' /v "$variable" /f >/dev/null 2>&1 || true
    fi
done

# A test's own report: QtTest's standard output does not come through Wine to a pipe or a file
# here, so the test writes its report into a file, shown once it ends.
if [ -n "${TALVERO_WINE_TEST_REPORT:-}" ]; then
    report=$(mktemp)
    status=0
    wine "$@" -o "$(winepath -w "$report"),txt" || status=$?
    cat "$report"
    rm -f "$report"
    exit "$status"
fi
exec wine "$@"
