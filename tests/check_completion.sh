#!/usr/bin/env bash
# Loads the installed completion as bash-completion does and completes a few command lines:
# the commands as the first word, an option of rename, a value of --case, and paths after "--".
# Usage: check_completion.sh COMPLETION_FILE
set -u
source /usr/share/bash-completion/bash_completion || exit 3
source "$1" || exit 4
complete -p talvero >/dev/null || exit 5

failed=0
# expect LINE WORD...: completing LINE (its last word, possibly empty) offers exactly WORDs.
expect()
{
    local line=$1
    shift
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _talvero talvero "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got expected
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    expected=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
    if [[ $got != "$expected" ]]; then
        echo "completing '$line' offers '$got', expected '$expected'" >&2
        failed=1
    fi
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 6
touch rename.txt recipe.json
expect "talvero re" rename recover redo recipe.json rename.txt
expect "talvero rename --dry" --dry-run
expect "talvero rename --case lo" lower
expect "talvero rename --recipe " recipe.json
expect "talvero recover --t" --take-back
expect "talvero rename -- --" 
exit $failed
