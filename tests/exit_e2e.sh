#!/usr/bin/env bash
# Starts the real game on a virtual X screen, clicks the exit icon and then "Да" as a
# player would, and expects the program to end by itself with status 0.
# Usage: exit_e2e.sh PATH_TO_GAME
set -uo pipefail

game=${1:?usage: exit_e2e.sh PATH_TO_GAME}
caption='ЗАБАВНА ИГРА ЗА 4 КЛАС'
twips_per_pixel=15

fail() { echo "FAIL: $*" >&2; exit 1; }

# Missing tools fail the test: a skipped check would pass unnoticed.
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-dependencies.sh installs it)"
done
[ -x "$game" ] || fail "no game program at $game"

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid"
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself, so parallel runs do not collide.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r -t 20 display_number <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display_number"
export QT_QPA_PLATFORM=xcb

"$game" >"$work/game.log" 2>&1 &
game_pid=$!

# Prints the ids of the shown windows with the game's caption and the given client size.
windows_of_size() {
    local id
    for id in $(xdotool search --onlyvisible --name "$caption" 2>/dev/null); do
        unset WIDTH HEIGHT
        eval "$(xdotool getwindowgeometry --shell "$id")"
        [ "${WIDTH:-}x${HEIGHT:-}" = "$1" ] && echo "$id"
    done
}

wait_for_window() {
    local id
    for _ in $(seq 100); do
        id=$(windows_of_size "$1" | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}

# Clicks the centre of a control given in design twips, relative to a window's client
# origin (there is no window manager, so the X window is the client area itself).
click_twips() {
    local id=$1 left=$2 top=$3 width=$4 height=$5
    unset X Y
    eval "$(xdotool getwindowgeometry --shell "$id")"
    local x=$((X + (left * 2 + width) / (2 * twips_per_pixel)))
    local y=$((Y + (top * 2 + height) / (2 * twips_per_pixel)))
    xdotool mousemove --sync "$x" "$y" click 1
}

main_window=$(wait_for_window 1264x704) || fail "the main window did not show: $(cat "$work/game.log")"
click_twips "$main_window" 17640 9840 525 435 # the exit icon Image15
dialog=$(wait_for_window 625x344) || fail "the exit dialog did not show: $(cat "$work/game.log")"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended before \"Да\" was clicked"
click_twips "$dialog" 1920 3840 1815 735 # "Да" (Command1)

for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$game_pid" 2>/dev/null && fail "the game still runs 20 s after \"Да\""
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/game.log")"
echo "the game ended with status 0 after the exit icon and \"Да\""
