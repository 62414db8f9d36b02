#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the details window's fit test (test_detailsfit) on a real X server, Xvfb at
# 1024 x 768 with openbox and its tall title bar, at the scales 1, 1.5 and 2:
#   details_fit_x11.sh TEST SCREENSHOTS
# Exits 77 (skipped) when a tool it needs is missing.
set -eu
test=$1
screenshots=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xserver.sh"
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

for tool in Xvfb openbox xdpyinfo xprop; do
    command -v "$tool" >/dev/null || skip "no $tool"
done
work=$(mktemp -d)
server=""
wm=""
cleanup() {
    stop "$wm" "$server"
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$screenshots"

openbox_manages() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

start_xvfb "$work"
openbox --config-file "$here/openbox-tall-title.xml" >"$work/openbox.log" 2>&1 &
wm=$!
wait_for 60 openbox_manages || fail "openbox did not start: $(cat "$work/openbox.log")"
unset WAYLAND_DISPLAY
for scale in 1 1.5 2; do
    echo "--- QT_SCALE_FACTOR=$scale"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale WENDOVA_SCREENSHOTS="$screenshots/x11" "$test" ||
        fail "at scale $scale"
done
