#!/bin/sh
# SPDX-License-Identifier: MIT
# The AppStream description passes appstreamcli's pedantic validation (no network); the
# version is one: its newest release, and the newest entry of CHANGELOG.md, are the
# project's, of the same date; that release tells its changes in the changelog's own
# words rather than pointing at a file; and it names no web address at all, as the
# project has none yet.
#   metainfo_test.sh METAINFO VERSION CHANGELOG
set -eu
metainfo=$1
version=$2
changelog=$3
command -v appstreamcli >/dev/null || { echo "SKIP: no appstreamcli"; exit 77; }
status=0
fail() { echo "FAIL: $*"; status=1; }
appstreamcli validate --pedantic --no-net --explain "$metainfo" || status=1
newest=$(sed -n 's/^## \([^ ]*\) (\(.*\))$/\1 \2/p' "$changelog" | head -n 1)
[ "${newest% *}" = "$version" ] || fail "CHANGELOG.md's newest entry is ${newest% *}, not $version"
grep -q "<release version=\"$version\" date=\"${newest#* }\">" "$metainfo" ||
    fail "no release $version of ${newest#* }"
# Each paragraph and item of the entry, as one line of text, is in the release.
flat=$(tr '\n' ' ' <"$metainfo" | tr -s ' ')
sh "$(dirname "$0")/newest_changes.sh" "$changelog" | sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g' |
    while IFS= read -r change; do
        case $flat in
        *">$change<"*) ;;
        *) echo "FAIL: the release does not say: $change"; exit 1 ;;
        esac
    done || status=1
grep -q 'CHANGELOG' "$metainfo" && fail "the release points at CHANGELOG.md"
grep -Eo 'https?://[^ <"]*' "$metainfo" | sed 's/^/FAIL: an address that leads nowhere: /' | grep . && status=1
exit $status
