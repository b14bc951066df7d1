# Sourced by the scripts that run the real program: starts a virtual X screen of its
# own, which picks a free display itself, and points DISPLAY at it.
#   start_virtual_screen WORK_FOLDER   sets DISPLAY, XDG_RUNTIME_DIR and xvfb (its pid)
start_virtual_screen() {
    local work=$1
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$work/display")"
    export XDG_RUNTIME_DIR="$work"
}
