#!/usr/bin/env bash
# Measures the game beside the toolkit's floor (an empty Qt Widgets window of the same
# size) under a virtual X server, and prints every figure next to its target.
#   BENCH_RUNS     runs per figure, medians taken (default 11)
#   BENCH_SECONDS  length of each CPU measurement (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual-screen.sh
scripts/install-dependencies.sh valgrind xvfb dbus-daemon
# A desktop session has a message bus, which Qt's accessibility support joins as soon as
# a control gets a caption. Without one the bus library forks to start a bus, a cost no
# player's desktop pays, so the figures are taken inside a session bus of their own.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@"
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target bench_floor bench_game >/dev/null
bin=build-bench/bench
runs=${BENCH_RUNS:-11}
seconds=${BENCH_SECONDS:-60}

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
start_virtual_screen "$work"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { awk -v name="$1" '$1 == name { print $2 }'; }
verdict() { awk -v ok="$1" 'BEGIN { print (ok == 1 ? "met" : "MISSED") }'; }
row() { printf '%-44s %-30s %-16s %s\n' "$@"; }

echo "Benchmarks under Xvfb ($DISPLAY), $runs runs per figure ($((runs * 3)) for start-up), medians"
row "figure" "measured" "target" ""

# Start-up: from the launch to the first frame flushed to the screen, floor and game in turn.
# A launch takes a tenth of a second and varies by a tenth of that, so three times the runs.
for _ in $(seq $((runs * 3))); do
    for program in floor game; do
        start=${EPOCHREALTIME/./}
        framed=$("$bin/bench_$program" first-frame 2>/dev/null | field first-frame-us)
        echo $((framed - start)) >>"$work/start-$program"
    done
done
floor_start=$(median <"$work/start-floor")
game_start=$(median <"$work/start-game")
ratio=$(awk -v g="$game_start" -v f="$floor_start" 'BEGIN { printf "%.2f", g / f }')
row "start-up to first frame" "$((game_start / 1000)) ms / floor $((floor_start / 1000)) ms = ${ratio}x" "<= 1.20x" \
    "$(verdict "$(awk -v r="$ratio" 'BEGIN { print (r <= 1.2) }')")"

# Peak memory: a whole scripted game against the floor shown and settled.
whole_game=yes
for _ in $(seq "$runs"); do
    "$bin/bench_floor" rss 2>/dev/null | field peak-rss-kb >>"$work/rss-floor"
    "$bin/bench_game" game 2>/dev/null >"$work/game.out"
    grep -q unavailable "$work/game.out" && whole_game=no
    field peak-rss-kb <"$work/game.out" >>"$work/rss-game"
done
floor_rss=$(median <"$work/rss-floor")
game_rss=$(median <"$work/rss-game")
extra=$(awk -v g="$game_rss" -v f="$floor_rss" 'BEGIN { printf "%.1f", (g - f) / 1024 }')
label="peak RSS over a whole scripted game"
[ "$whole_game" = no ] && label="peak RSS at idle (no turn in this build)"
row "$label" "$((game_rss / 1024)) MB = floor $((floor_rss / 1024)) MB + $extra MB" "<= floor + 30 MB" \
    "$(verdict "$(awk -v e="$extra" 'BEGIN { print (e <= 30) }')")"

# CPU: the runs of a figure all at once, each on its own for the whole time. The chase
# runs repaint several times a second; on a virtual machine their load alone makes the
# idle runs' few wake-ups cost several times more, so chasing and idling (the game
# between turns beside the floor) take turns rather than run together.
pids=()
for run in $(seq "$runs"); do
    "$bin/bench_game" chase "$seconds" >"$work/chase-$run" 2>/dev/null & pids+=($!)
done
wait "${pids[@]}"
pids=()
for run in $(seq "$runs"); do
    "$bin/bench_floor" idle "$seconds" >"$work/idle-floor-$run" 2>/dev/null & pids+=($!)
    "$bin/bench_game" between "$seconds" >"$work/between-$run" 2>/dev/null & pids+=($!)
done
wait "${pids[@]}"
cpu() { cat "$work/$1"-* | field cpu-percent | median; }
floor_cpu=$(cpu idle-floor)
chase_cpu=$(cpu chase)
between_cpu=$(cpu between)
between_paints=$(cat "$work"/between-* | field paints | sort -n | tail -1)
if grep -q unavailable "$work"/chase-*; then
    row "CPU while chasing, ${seconds} s" "needs the turn" "<= 1 %" ""
else
    row "CPU while chasing, ${seconds} s" "$chase_cpu % of a core" "<= 1 %" \
        "$(verdict "$(awk -v c="$chase_cpu" 'BEGIN { print (c <= 1) }')")"
fi
label="CPU between turns, ${seconds} s"
grep -q unavailable "$work"/between-* && label="CPU at start-up, ${seconds} s (no turn in this build)"
row "$label" "$between_cpu % of a core (floor $floor_cpu %)" "<= 0.2 %" \
    "$(verdict "$(awk -v c="$between_cpu" 'BEGIN { print (c <= 0.2) }')")"
row "repaints between turns, most in a run" "$between_paints" "0" "$(verdict "$((between_paints == 0))")"

# Instructions: ticks of Timer1 with their repaints against full repaints of the window,
# counted by callgrind on the main thread, where both run, between the zeroings and
# dumps that bench_game asks for.
rounds=20
valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$work/callgrind.out" \
    "$bin/bench_game" repaint-cost "$rounds" >"$work/cost.out" 2>/dev/null
instructions() {
    grep -l "Client Request: $1\$" "$work"/callgrind.out.* 2>/dev/null |
        xargs -r awk '/^(summary|totals):/ { print $2; exit }'
}
full=$(( $(instructions full-repaints) / rounds ))
if grep -q unavailable "$work/cost.out"; then
    row "instructions per Timer1 tick" "needs the turn (full repaint: $full)" "<= 5 % of a full repaint" ""
else
    tick=$(( $(instructions timer1-ticks) / rounds ))
    share=$(awk -v t="$tick" -v f="$full" 'BEGIN { printf "%.2f", 100 * t / f }')
    row "instructions per Timer1 tick, repaint too" "$tick = $share % of a full repaint ($full)" \
        "<= 5 %" "$(verdict "$(awk -v s="$share" 'BEGIN { print (s <= 5) }')")"
fi
