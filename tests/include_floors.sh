#!/usr/bin/env bash
# Every folder of the program includes only from itself and the floors below it:
# toolkit and assets at the bottom, then the exit dialog, then the game, then main().
# Usage: include_floors.sh SOURCE_FOLDER
set -uo pipefail

root=${1:?usage: include_floors.sh SOURCE_FOLDER}
declare -A may_include=(
    [toolkit]="toolkit"
    [assets]="assets"
    [exit_dialog]="exit_dialog toolkit assets"
    [game]="game exit_dialog toolkit assets"
    [app]="app game exit_dialog toolkit assets"
)

faults=0
checked=0
for folder in "${!may_include[@]}"; do
    [ -d "$root/$folder" ] || { echo "FAIL: no folder $folder in $root" >&2; exit 1; }
    while IFS= read -r line; do
        checked=$((checked + 1))
        file=${line%%:*}
        included=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$line")
        if [[ " ${may_include[$folder]} " != *" $included "* ]]; then
            echo "FAIL: ${file#"$root"/} includes from $included/, a floor above $folder/" >&2
            faults=$((faults + 1))
        fi
    done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$root/$folder" \
                 --include='*.h' --include='*.cpp')
done

[ "$checked" -gt 0 ] || { echo "FAIL: no includes found under $root" >&2; exit 1; }
[ "$faults" -eq 0 ] || exit 1
echo "$checked includes, each from its own floor or one below"
