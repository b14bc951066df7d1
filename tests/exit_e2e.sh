#!/usr/bin/env bash
# Starts the real game on a virtual X screen with Qt's own command-line options, which
# it must ignore, clicks the exit icon and then "Да" as a player would, and expects the
# program to end by itself with status 0.
# With "openbox", a window manager runs too: the dialog is minimised, the exit icon must
# bring it back restored and in front, and Enter on the focused "Да" ends the game.
# Usage: exit_e2e.sh PATH_TO_GAME [openbox]
set -uo pipefail

game=${1:?usage: exit_e2e.sh PATH_TO_GAME [openbox]}
window_manager=${2:-}
caption='ЗАБАВНА ИГРА ЗА 4 КЛАС'
twips_per_pixel=15

fail() { echo "FAIL: $*" >&2; exit 1; }

# Missing tools fail the test: a skipped check would pass unnoticed.
for tool in Xvfb xdotool xwininfo xprop $window_manager; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-dependencies.sh installs it)"
done
[ -x "$game" ] || fail "no game program at $game"

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid"
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid"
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
# No session bus: without one, the bus library forks to start one when the first button
# joins the accessibility bus. A fork from the sanitizer build, whose decoding threads
# may hold the sanitizer's allocator lock at that moment, can leave the child stuck for
# ever and the window unshown. A bus address that leads nowhere fails at once instead.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

if [ "$window_manager" = openbox ]; then
    # Once, on a loaded machine, openbox could not open the display it was just given and
    # ended at once; it is started again when it ends before it is up.
    for _ in 1 2 3; do
        openbox --sm-disable >>"$work/wm.log" 2>&1 &
        wm_pid=$!
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break 2
            kill -0 "$wm_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$wm_pid" 2>/dev/null || { wait "$wm_pid"; wm_pid=""; sleep 0.5; }
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start: $(cat "$work/wm.log")"
elif [ -n "$window_manager" ]; then
    fail "unknown window manager $window_manager"
fi

# Each of these would change the window if Qt read the command line: its title, its
# size, its look, its direction, or the screen it goes to.
echo 'QWidget { min-width: 1500px; }' >"$work/style.qss"
"$game" -qwindowtitle XYZ -qwindowgeometry 300x200+0+0 -stylesheet "$work/style.qss" -reverse \
    -platform offscreen >"$work/game.log" 2>&1 &
game_pid=$!

# Prints the ids of the shown windows with the game's caption and the given client size.
windows_of_size() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null); do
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

# Lists what is shown, to tell why a window was not found.
shown_windows() {
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        unset WIDTH HEIGHT
        eval "$(xdotool getwindowgeometry --shell "$id")"
        echo "\"$(xdotool getwindowname "$id")\" ${WIDTH:-}x${HEIGHT:-}"
    done
}

# Clicks the centre of a control given in design twips, relative to a window's client
# origin (its absolute place on the screen, inside any frame a window manager adds).
click_twips() {
    local id=$1 left=$2 top=$3 width=$4 height=$5
    local origin_x origin_y
    origin_x=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left X: *//p')
    origin_y=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left Y: *//p')
    local x=$((origin_x + (left * 2 + width) / (2 * twips_per_pixel)))
    local y=$((origin_y + (top * 2 + height) / (2 * twips_per_pixel)))
    # Waiting for the pointer to move would wait for ever where it stands already.
    unset X Y
    eval "$(xdotool getmouselocation --shell)"
    [ "${X:-}x${Y:-}" = "${x}x${y}" ] || xdotool mousemove --sync "$x" "$y"
    xdotool click 1
}

click_exit_icon() { click_twips "$1" 17640 9840 525 435; } # Image15

# Waits until a condition holds, for up to 10 s.
wait_until() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: *//p'; }
is_iconic() { [ "$(wm_state "$1")" = Iconic ]; }
is_mapped() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
is_hidden() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
# The window manager's list runs from the bottom of the stack to the top.
is_above() {
    local stack
    stack=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g')
    local upper lower position=0 i
    for i in $stack; do
        position=$((position + 1))
        [ $((i)) -eq $(($1)) ] && upper=$position
        [ $((i)) -eq $(($2)) ] && lower=$position
    done
    [ -n "${upper:-}" ] && [ -n "${lower:-}" ] && [ "$upper" -gt "$lower" ]
}
is_active() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$1")\$"; }
restored_in_front() {
    is_mapped "$1" && [ "$(wm_state "$1")" = Normal ] && ! is_hidden "$1" && is_above "$1" "$2"
}

main_window=$(wait_for_window 1264x704) \
    || fail "no window \"$caption\" of 1264x704 showed; shown: $(shown_windows) $(cat "$work/game.log")"
click_exit_icon "$main_window"
dialog=$(wait_for_window 625x344) || fail "the exit dialog did not show: $(cat "$work/game.log")"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended before \"Да\" was clicked"

if [ -n "$window_manager" ]; then
    wait_until restored_in_front "$dialog" "$main_window" || fail "the dialog did not open in front"
    xdotool windowminimize --sync "$dialog"
    wait_until is_iconic "$dialog" || fail "$window_manager did not minimise the dialog"
    # A second click on the same spot within the double-click time is a double click,
    # which raises no Click; a player who comes back to the icon is slower than that.
    sleep 1
    click_exit_icon "$main_window"
    wait_until restored_in_front "$dialog" "$main_window" \
        || fail "the exit icon left the dialog minimised or behind: state $(wm_state "$dialog"), $(xprop -id "$dialog" _NET_WM_STATE)"
    wait_until is_active "$dialog" || fail "the restored dialog is not the active window"
    # "Да" holds the dialog's focus; Enter, typed as on a keyboard, presses it.
    xdotool key Return
else
    click_twips "$dialog" 1920 3840 1815 735 # "Да" (Command1)
fi

for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$game_pid" 2>/dev/null && fail "the game still runs 20 s after \"Да\""
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/game.log")"
echo "the game ended with status 0 after the exit icon and \"Да\"${window_manager:+ under $window_manager}"
