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
if [ "$prefix" != "$template" ]; then
    # A fresh Windows for every run, as a test's home starts empty. The folders of Wine's own
    # system files (700 MB, never written once made) are shared with the first Windows through
    # hard links; everything else (the registry, win.ini, the user's folders) is copied.
    rm -rf "$prefix"
    mkdir -p "$prefix/drive_c/windows"
    for entry in "$template"/* "$template"/.[!.]* "$template"/drive_c/* "$template"/drive_c/windows/*; do
        [ -e "$entry" ] || continue
        relative=${entry#"$template"/}
        case $relative in
        drive_c | drive_c/windows) ;;
        drive_c/windows/*) if [ -d "$entry" ] && [ ! -L "$entry" ]; then
            cp -al "$entry" "$prefix/$relative"
        else
            cp -a "$entry" "$prefix/$relative"
        fi ;;
        *) cp -a "$entry" "$prefix/$relative" ;;
        esac
    done
fi
export WINEPREFIX=$prefix

runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
WINEPATH="$(winepath -w "$qt_prefix/bin");$(winepath -w "$runtime");$(winepath -w /usr/x86_64-w64-mingw32/lib)"
QT_PLUGIN_PATH=$(winepath -w "$qt_prefix/plugins")
export WINEPATH

# Wine hands a Windows program no variable whose name begins with QT_: those that matter here
# reach it through the Windows' own environment, in its registry, and leave it when unset.
for variable in QT_PLUGIN_PATH QT_QPA_PLATFORM QT_QPA_FONTDIR QT_ENABLE_REGEXP_JIT; do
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
