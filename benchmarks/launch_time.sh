#!/bin/sh
# SPDX-License-Identifier: MIT
# Start-up of Wendova against a bare Qt 6 window with 30 child widgets, started the same
# way on one Xvfb: time from launch to the mapped window and to the first complete frame
# (alternating runs), instructions to both under callgrind, and peak memory. Prints
# every run, the medians and the ratios, and how busy the machine was. Figures, not a
# test.
#
#   launch_time.sh WENDOVA BARE_WINDOW [RUNS]      (RUNS defaults to 20)
#
# WENDOVA is the window's benchmark build (wendova_first_frame, the program's own main()
# with the stop after the first frame), BARE_WINDOW the bare window built beside it.
#
# Each launch is timed by launch_to_frame, built beside BARE_WINDOW: from starting the
# program to the X server's MapNotify of its first top-level window, and to the unmap
# that the program sends right after its first frame with every control painted
# (WENDOVA_EXIT_AFTER_FIRST_FRAME). Instructions are counted by valgrind's callgrind,
# which the machine's load does not change: to the map request (xcb_map_window) and to
# that first frame. The CPU time of each run (user and system, to its end right after the
# first frame) is printed too: it depends less on the machine's load. Peak memory is the
# maximum resident set that /usr/bin/time -v reports for a run stopped half a second
# after its window showed.
set -eu
wendova=$1
bare=$2
runs=${3:-20}
watcher=$(dirname "$bare")/launch_to_frame
work=$(mktemp -d)
cleanup() {
    kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
xvfb=$!
trap cleanup EXIT
until [ -s "$work/display" ] && DISPLAY=":$(cat "$work/display")" xdpyinfo >/dev/null 2>&1; do
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

# Peak resident memory in kB of PROGRAM, run until its window has mapped and settled.
peak_kb() {
    /usr/bin/time -v -o "$work/time" "$1" >/dev/null 2>&1 &
    timer=$!
    timeout 30 xdotool search --sync --onlyvisible --name "$2" >/dev/null
    sleep 0.5
    kill "$(pgrep -P "$timer")"
    wait "$timer" 2>/dev/null || true
    sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time"
}

# Instructions of PROGRAM to its map request and to its first frame, as "MAP FRAME".
# Callgrind writes the count up to the first map request into cg.1 and the rest into
# further parts; the program ends itself after its first frame.
instructions() {
    rm -f "$work"/cg*
    WENDOVA_EXIT_AFTER_FIRST_FRAME=1 valgrind --tool=callgrind --callgrind-out-file="$work/cg" \
        --dump-before=xcb_map_window "$1" >/dev/null 2>&1
    map=$(sed -n 's/^totals: //p' "$work/cg.1" 2>/dev/null || true)
    frame=$(cat "$work"/cg* 2>/dev/null | sed -n 's/^totals: //p' | awk '{ s += $1 } END { print s }')
    echo "$map $frame"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { echo "$1 $2" | awk '{ printf "%.3f", $1 / $2 }'; }
column() { awk -v c="$1" '{ print $c }' "$2"; }
millions() { echo "$1" | awk '{ printf "%.1f M", $1 / 1e6 }'; }

# The share of both cores' time spent busy since the last call, from /proc/stat; our
# own runs included.
busy_since() {
    read -r _ user nice system idle iowait irq softirq steal _ </proc/stat
    total=$((user + nice + system + idle + iowait + irq + softirq + steal))
    idle=$((idle + iowait))
    if [ -n "${last_total:-}" ]; then
        echo "$total $last_total $idle $last_idle" |
            awk '{ printf "%.0f%%", 100 * (1 - ($3 - $4) / ($1 - $2)) }'
    fi
    last_total=$total
    last_idle=$idle
}

echo "machine: $(nproc) cores, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
busy_since >/dev/null
# One launch of each first, unmeasured: the disk cache then holds both.
"$watcher" "$wendova" >/dev/null
"$watcher" "$bare" >/dev/null
: >"$work/wendova.us"
: >"$work/bare.us"
i=0
while [ "$i" -lt "$runs" ]; do
    "$watcher" "$wendova" >>"$work/wendova.us"
    "$watcher" "$bare" >>"$work/bare.us"
    i=$((i + 1))
done
launch_busy=$(busy_since)
: >"$work/wendova.kb"
: >"$work/bare.kb"
i=0
while [ "$i" -lt 5 ]; do
    peak_kb "$wendova" '^  Wendova$' >>"$work/wendova.kb"
    peak_kb "$bare" '^  Bare$' >>"$work/bare.kb"
    i=$((i + 1))
done

echo "launch to mapped window and to first frame, microseconds, $runs runs each," \
    "alternating (CPU busy $launch_busy meanwhile):"
for program in wendova bare; do
    printf '  %-14s %s\n' "$program map:" "$(column 1 "$work/$program.us" | tr '\n' ' ')"
    printf '  %-14s %s\n' "$program frame:" "$(column 2 "$work/$program.us" | tr '\n' ' ')"
    printf '  %-14s %s\n' "$program CPU:" "$(column 3 "$work/$program.us" | tr '\n' ' ')"
done
w=$(column 1 "$work/wendova.us" | median)
b=$(column 1 "$work/bare.us" | median)
echo "  launch median: wendova $w us, bare $b us, ratio $(ratio "$w" "$b")"
w=$(column 2 "$work/wendova.us" | median)
b=$(column 2 "$work/bare.us" | median)
echo "  frame median: wendova $w us, bare $b us, ratio $(ratio "$w" "$b")"
w=$(column 3 "$work/wendova.us" | median)
b=$(column 3 "$work/bare.us" | median)
echo "  CPU to frame median: wendova $w us, bare $b us, ratio $(ratio "$w" "$b")"

echo "instructions (callgrind, one run each):"
if command -v valgrind >/dev/null; then
    set -- $(instructions "$wendova") $(instructions "$bare")
    echo "  instructions to map: wendova $(millions "$1"), bare $(millions "$3"), ratio $(ratio "$1" "$3")"
    echo "  instructions to frame: wendova $(millions "$2"), bare $(millions "$4"), ratio $(ratio "$2" "$4")"
else
    echo "  instructions to map: valgrind is not installed"
    echo "  instructions to frame: valgrind is not installed"
fi

echo "peak memory (maximum resident set), kB, 5 runs each, alternating:"
echo "  wendova: $(tr '\n' ' ' <"$work/wendova.kb")"
echo "  bare:    $(tr '\n' ' ' <"$work/bare.kb")"
w=$(median <"$work/wendova.kb")
b=$(median <"$work/bare.kb")
echo "  memory median: wendova $w kB, bare $b kB, ratio $(ratio "$w" "$b")"
echo "machine: load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
