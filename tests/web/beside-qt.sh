#!/bin/sh
# SPDX-License-Identifier: MIT
# The Qt window and the web page side by side, each showing the typical request, for a
# person to compare: the Qt window on a virtual X display (as ./scripts/run shows it),
# the page's window as the browser tests saved it.
#
#   beside-qt.sh WENDOVA WEB_WINDOW_PNG OUTPUT_PNG
set -eu
program=$1
web=$2
output=$3
work=$(mktemp -d)
app=""
xvfb=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
xvfb=$!
tries=0
until [ -s "$work/display" ] && DISPLAY=":$(cat "$work/display")" xdpyinfo >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] || { echo "error: no virtual display" >&2; exit 1; }
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"
QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "$program" 2>/dev/null &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^  Wendova$' | head -n 1)
xdotool windowfocus --sync "$window"
for field in "114 10" "145 10" "177 0.5"; do
    set -- $field
    xdotool mousemove --window "$window" 188 "$1" click 1
    xdotool type --delay 20 "$2"
done
xdotool key Return
tries=0
while import -window "$window" "$work/qt.png" &&
    [ "$(convert "$work/qt.png" -format '%[hex:p{200,425}]' info: | cut -c1-6)" != "FFFFFF" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 50 ] || { echo "error: the Qt window printed no report" >&2; exit 1; }
    sleep 0.1
done
convert "$work/qt.png" -background '#404040' "$web" -gravity North +append "$output"
echo "the Qt window (left) beside the web page (right): $output"
