#!/bin/sh
# SPDX-License-Identifier: MIT
# The protections of a hardened build, read from each program's ELF headers:
#   - a position-independent executable (type DYN, flagged PIE),
#   - relocations resolved at start-up (BIND_NOW or the NOW flag) in a segment made
#     read-only after them (GNU_RELRO): full RELRO,
#   - the stack protector's failure handler among the imported symbols,
#   - with "fortify", the checked variants of the C library's functions (__*_chk).
#   hardening_test.sh fortify|no-fortify PROGRAM...
set -eu
fortify=$1
shift
command -v readelf >/dev/null || { echo "SKIP: no readelf"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for program in "$@"; do
    name=$(basename "$program")
    failed=0
    fail() { echo "FAIL: $name: $*"; failed=1; status=1; }
    readelf -h "$program" | grep -q 'Type: *DYN' || fail "not position-independent (type is not DYN)"
    readelf -d "$program" >"$work/dynamic"
    grep -q 'FLAGS_1).*PIE' "$work/dynamic" || fail "no PIE flag"
    grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1\).* NOW' "$work/dynamic" || fail "no BIND_NOW"
    readelf -lW "$program" | grep -q '^ *GNU_RELRO ' || fail "no GNU_RELRO segment"
    readelf --dyn-syms -W "$program" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' \
        >"$work/imports"
    grep -qx '__stack_chk_fail' "$work/imports" || fail "no stack protector (__stack_chk_fail)"
    checked=$(grep -E '^__[a-z0-9_]+_chk$' "$work/imports" | grep -vx '__stack_chk_fail' |
        tr '\n' ' ' || true)
    if [ "$fortify" = fortify ] && [ -z "$checked" ]; then
        fail "no checked functions (__*_chk): built without _FORTIFY_SOURCE"
    fi
    [ $failed -ne 0 ] || echo "PASS: $name: PIE, full RELRO, stack protector, checked: ${checked:-none}"
done
exit $status
