#!/bin/sh
# SPDX-License-Identifier: MIT
# Prints the paragraphs and items of the newest entry of a CHANGELOG.md, one a line, as
# a reader sees them: joined over their lines, Markdown's code and emphasis marks
# dropped, spaces single.
#   newest_changes.sh CHANGELOG
set -eu
awk '
    /^## / { entries++; next }
    entries != 1 { next }
    /^#/ { next }
    /^$/ { if (block != "") print block; block = ""; next }
    /^- / { if (block != "") print block; block = substr($0, 3); next }
    { sub(/^ +/, ""); block = (block == "" ? $0 : block " " $0) }
    END { if (block != "") print block }
' "$1" | sed 's/[`*]//g; s/  */ /g; s/^ //; s/ $//'
