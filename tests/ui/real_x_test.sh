#!/bin/sh
# SPDX-License-Identifier: MIT
# The whole path a user takes, on a real X server: open the window, click into the
# fields, type the typical request, press Return, and see the left result panel turn
# from grey to white. On the way, the window's X class is the one its desktop entry
# names (StartupWMClass), by which a dock ties the window to its launcher. Starts its
# own Xvfb on a display number the server picks.
#
#   real_x_test.sh PATH-TO-WENDOVA DESKTOP-ENTRY
set -eu
program=$1
desktop=$2
. "$(cd "$(dirname "$0")" && pwd)/xserver.sh"
for tool in Xvfb xdotool xprop import convert xdpyinfo timeout; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
work=$(mktemp -d)
app=""
server=""
cleanup() {
    stop "$app" "$server"
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

start_xvfb "$work"

QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app=$!
find_window "$work"
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
startup=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$startup" ] && [ "$class" = "$startup" ] ||
    fail "the window's class is '$class', the desktop entry's StartupWMClass '$startup'"
# The window may be mapped a moment before its first frame is painted: wait for the grey.
wait_for 60 panel_is C0C0C0 || fail "Resulta1 is not grey at start-up"

# Click into a field (centre of the field, in window pixels) and type into it.
type_into() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    xdotool type --delay 20 "$3"
}
timeout 60 xdotool windowfocus --sync "$window" || fail "the window never took the focus"
type_into 188 114 10
type_into 188 145 10
type_into 188 177 0.5
xdotool key Return

wait_for 60 panel_is FFFFFF || fail "Resulta1 did not turn white after Return"
echo "PASS: Resulta1 turned white after the typical request"
