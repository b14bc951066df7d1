#!/usr/bin/env bash
# Measures the game beside the toolkit's floor (an empty Qt Widgets window of the same
# size) under a virtual X server, one program at a time, and prints every figure with its
# interval next to its target. About 20 minutes at the defaults on an eight-core machine.
#   BENCH_PAIRS    start-up: launches of the floor and of the game, in turn (default 200)
#   BENCH_RUNS     runs of the memory figure, of each CPU figure and of callgrind (default 6)
#   BENCH_SECONDS  length of each CPU measurement in seconds (default 50)
#   BENCH_TICKS    Timer1 ticks, and full repaints, counted by callgrind (default 20)
# A quick look (a minute or two, intervals too wide to judge by):
#   BENCH_PAIRS=20 BENCH_RUNS=2 BENCH_SECONDS=5 scripts/bench.sh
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

fail() {
    echo "bench.sh: $*" >&2
    exit 1
}
count_setting() {
    [[ $2 =~ ^[1-9][0-9]*$ ]] || fail "$1 must be a whole number above 0, not '$2'"
    echo "$2"
}
pairs=$(count_setting BENCH_PAIRS "${BENCH_PAIRS:-200}")
runs=$(count_setting BENCH_RUNS "${BENCH_RUNS:-6}")
seconds=$(count_setting BENCH_SECONDS "${BENCH_SECONDS:-50}")
ticks=$(count_setting BENCH_TICKS "${BENCH_TICKS:-20}")

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target bench_floor bench_game bench_interval >/dev/null
bin=$PWD/build-bench/bench

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
start_virtual_screen "$work"
began=$SECONDS

# Runs one benchmark program to its end and keeps what it printed in a file; any error
# ends the whole run, since a missing figure must never enter a median.
run() {
    local out=$1 program=$2
    shift 2
    if ! "$bin/bench_$program" "$@" >"$out" 2>"$out.err"; then
        fail "bench_$program $* ended with an error: $(tail -3 "$out.err")"
    fi
    if grep -q unavailable "$out"; then
        fail "bench_$program $*: $(grep unavailable "$out")"
    fi
}
# The number printed as NAME in a file, or the end of the run.
value() {
    local v
    v=$(awk -v name="$2" '$1 == name { print $2; exit }' "$1")
    [[ $v =~ ^-?[0-9]+(\.[0-9]+)?$ ]] || fail "$(basename "$1"): no number for $2 (read '$v')"
    echo "$v"
}
summary() { awk -v name="$2" '$1 == name { print $2 }' "$1"; }
# met: the whole interval is within the target; NOT MET: none of it is.
verdict() {
    awk -v low="$1" -v high="$2" -v target="$3" 'BEGIN {
        if (high <= target) print "met"; else if (low > target) print "NOT MET"; else print "target within interval" }'
}
# The same for the least..most of the runs, which holds the median with a chance of
# 1 - 2 x 0.5^runs: under 94 % for fewer than five runs, too little to judge by.
run_verdict() {
    if ((runs < 5)); then echo "too few runs"; else verdict "$@"; fi
}
rows=()
row() { rows+=("$(printf '%-42s %-56s %-12s %s' "$@")"); }
load() { cut -d' ' -f1-3 /proc/loadavg; }
load_before=$(load)
echo "Benchmarks under Xvfb ($DISPLAY), one program at a time; load average $load_before"

# Start-up: from the launch to the first frame flushed to the screen, floor and game in
# strict alternation, each pair within a fraction of a second of the same load.
echo "start-up: $pairs pairs of launches"
for pair in $(seq "$pairs"); do
    line=""
    for program in floor game; do
        start=${EPOCHREALTIME/[.,]/}
        run "$work/launch" "$program" first-frame
        framed=$(awk '$1 == "first-frame-us" { print $2 }' "$work/launch")
        [[ $framed =~ ^[0-9]+$ ]] ||
            fail "start-up: launch $pair of bench_$program printed no time (it printed '$(cat "$work/launch")')"
        elapsed=$((framed - start))
        ((elapsed > 0 && elapsed < 60000000)) ||
            fail "start-up: launch $pair of bench_$program took an impossible $elapsed µs"
        line+="$elapsed "
    done
    echo "${line% }" >>"$work/start-pairs"
done
"$bin/bench_interval" pairs <"$work/start-pairs" >"$work/start" || fail "start-up: the launch times do not add up"
low=$(summary "$work/start" ratio-low)
high=$(summary "$work/start" ratio-high)
row "start-up to first frame, game / floor" \
    "$(printf '%.2fx (95 %%: %.2f..%.2f, %d pairs)' "$(summary "$work/start" ratio)" "$low" "$high" "$pairs")" "<= 1.20x" \
    "$(if ((pairs < 60)); then echo "too few pairs"; else verdict "$low" "$high" 1.2; fi)"
start_note="start-up medians: game $(($(summary "$work/start" game-median) / 1000)) ms, floor $(($(summary "$work/start" floor-median) / 1000)) ms"

# The values of a file, one per run, as "median UNIT (least..most, N runs)" in $measured,
# with DIGITS decimals; their least and most are left in $least and $most.
spread() {
    local file=$1 digits=$2 unit=$3
    "$bin/bench_interval" spread <"$file" >"$file.summary" || fail "$(basename "$file"): the values do not add up"
    least=$(summary "$file.summary" least)
    most=$(summary "$file.summary" most)
    measured=$(printf '%.*f%s (%.*f..%.*f, %d runs)' "$digits" "$(summary "$file.summary" median)" "$unit" \
        "$digits" "$least" "$digits" "$most" "$(summary "$file.summary" count)")
}

# Peak memory: a whole scripted game against the floor shown and settled, in turn.
echo "peak memory: $runs runs of each"
for i in $(seq "$runs"); do
    run "$work/rss-floor" floor rss
    run "$work/rss-game" game game
    floor_kb=$(value "$work/rss-floor" peak-rss-kb)
    game_kb=$(value "$work/rss-game" peak-rss-kb)
    echo "$floor_kb" >>"$work/floor-kb"
    echo "$game_kb" >>"$work/game-kb"
    awk -v g="$game_kb" -v f="$floor_kb" 'BEGIN { printf "%.1f\n", (g - f) / 1024 }' >>"$work/extra-mb"
done
spread "$work/floor-kb" 0 ""
spread "$work/game-kb" 0 ""
spread "$work/extra-mb" 1 " MB"
row "peak RSS, whole scripted game, above floor" "+$measured" "<= +30 MB" "$(run_verdict "$least" "$most" 30)"
memory_note=$(awk -v g="$(summary "$work/game-kb.summary" median)" -v f="$(summary "$work/floor-kb.summary" median)" \
    'BEGIN { printf "peak RSS medians: game %.1f MB, floor %.1f MB", g / 1024, f / 1024 }')

# CPU: one program at a time, the game chasing, the game between turns and the floor
# idling in turn, each over the same length; each also reads the X server's CPU time.
# The server's share for the game is what it used beyond what it used while the floor
# idled in the same round.
echo "CPU: $runs rounds of chase, between turns and floor idle, $seconds s each"
for i in $(seq "$runs"); do
    run "$work/chase" game chase "$seconds" "$xvfb"
    run "$work/between" game between "$seconds" "$xvfb"
    run "$work/idle" floor idle "$seconds" "$xvfb"
    x_idle=$(value "$work/idle" x-server-cpu-percent)
    echo "$x_idle" >>"$work/floor-x"
    value "$work/idle" cpu-percent >>"$work/floor-cpu"
    for figure in chase between; do
        game_cpu=$(value "$work/$figure" cpu-percent)
        x_cpu=$(value "$work/$figure" x-server-cpu-percent)
        echo "$game_cpu" >>"$work/$figure-game"
        awk -v x="$x_cpu" -v i="$x_idle" 'BEGIN { printf "%.4f\n", x - i }' >>"$work/$figure-x"
        awk -v g="$game_cpu" -v x="$x_cpu" -v i="$x_idle" 'BEGIN { printf "%.4f\n", g + x - i }' >>"$work/$figure-both"
    done
    value "$work/between" paints >>"$work/between-paints"
done
cpu_row() {
    spread "$work/$2" 3 " %"
    row "$1" "$measured" "$3" "$([ -n "$4" ] && run_verdict "$least" "$most" "$4" || echo shown)"
}
cpu_row "CPU while chasing, game" chase-game "<= 1 %" 1
cpu_row "CPU while chasing, X server above idle" chase-x "none" ""
cpu_row "CPU while chasing, game + X server" chase-both "none" ""
cpu_row "CPU between turns, game" between-game "<= 0.2 %" 0.2
cpu_row "CPU between turns, X server above idle" between-x "none" ""
spread "$work/between-paints" 0 ""
most=${most%.*}
row "repaints between turns, most in a run" "$most in $seconds s ($runs runs)" "0" "$(verdict "$most" "$most" 0)"
spread "$work/floor-cpu" 3 " %"
floor_cpu_note="CPU figures in % of one core; the floor idling: $measured"
spread "$work/floor-x" 3 " %"
floor_cpu_note+=", the X server meanwhile: $measured"

# Instructions: ticks of Timer1 and full repaints of the window, each with every repaint
# it causes, counted by callgrind on the main thread, where both run, between the
# zeroings and dumps that bench_game asks for. Each flush ends with rounds of the event
# loop that find nothing to paint; their own count is taken off both. Where the picture
# lands is random, so the runs differ a little.
echo "instructions: $runs callgrind runs of $ticks ticks and $ticks full repaints"
instructions() {
    local dump v
    dump=$(grep -l "Client Request: $1\$" "$work"/callgrind.out.* 2>/dev/null | head -1)
    [ -n "$dump" ] || fail "callgrind wrote no counts for $1"
    v=$(awk '/^(summary|totals):/ { print $2; exit }' "$dump")
    [[ $v =~ ^[0-9]+$ ]] || fail "callgrind's count for $1 is not a number ('$v')"
    echo "$v"
}
for i in $(seq "$runs"); do
    rm -f "$work"/callgrind.out*
    (cd "$work" && valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$work/callgrind.out" \
        "$bin/bench_game" repaint-cost "$ticks" >"$work/cost.out" 2>"$work/cost.err") ||
        fail "callgrind run ended with an error: $(tail -3 "$work/cost.err")"
    quiet=$(instructions quiet-flushes)
    echo $(( ($(instructions timer1-ticks) - quiet) / ticks )) >>"$work/tick-instructions"
    echo $(( ($(instructions full-repaints) - quiet) / ticks )) >>"$work/full-instructions"
    echo $((quiet / ticks)) >>"$work/quiet-instructions"
    awk -v t="$(tail -1 "$work/tick-instructions")" -v f="$(tail -1 "$work/full-instructions")" \
        'BEGIN { printf "%.3f\n", 100 * t / f }' >>"$work/tick-share"
    echo "$(value "$work/cost.out" timer1-tick-paints) $(value "$work/cost.out" full-repaint-paints)" >>"$work/cost-paints"
done
for figure in tick-instructions full-instructions quiet-instructions; do
    spread "$work/$figure" 0 ""
    declare "${figure%-instructions}=$(summary "$work/$figure.summary" median)"
done
spread "$work/tick-share" 2 " %"
row "Timer1 tick, every repaint, / full repaint" "$measured" "<= 5 %" "$(run_verdict "$least" "$most" 5)"
tick_note=$(awk -v ticks="$ticks" -v tick="$tick" -v full="$full" -v quiet="$quiet" '
    { tp += $1; fp += $2; n++ }
    END { printf "callgrind medians: %.0f instructions per tick, %.0f per full repaint; per run, %d ticks gave %.1f paints and %d full repaints %.1f on average; the empty rounds of the event loop that end each flush, %.0f instructions, taken off both", tick, full, ticks, tp / n, ticks, fp / n, quiet }' "$work/cost-paints")

minutes=$(((SECONDS - began + 30) / 60))
echo
echo "Figures ($minutes min; load average $load_before at the start, $(load) at the end, $(nproc) cores)"
printf '%-42s %-56s %-12s %s\n' "figure" "measured: median (interval)" "target" "verdict"
printf '%s\n' "${rows[@]}"
echo
note() { echo "- $*" | fold -s -w 96 | sed '1!s/^/  /'; }
confidence=$(awk -v n="$runs" 'BEGIN { printf "%.0f", 100 * (1 - 2 * 0.5 ^ n) }')
note "$start_note; the ratio is the median of the per-pair ratios game / floor, its 95 % interval" \
    "from 10000 bootstrap resamples of the pairs"
note "$memory_note"
note "$floor_cpu_note"
note "the memory, CPU and instruction intervals are the least..most of the runs, for $runs runs a" \
    "$confidence % interval of the median; the X server's share is per round, its share during" \
    "the game less its share during that round's floor idle"
note "$tick_note"
