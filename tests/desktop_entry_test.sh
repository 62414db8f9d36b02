#!/bin/sh
# SPDX-License-Identifier: MIT
# The desktop entry as installed: valid, and its texts in every language of the catalogue
# (the translation files' names), with the AppStream summary likewise.
#   desktop_entry_test.sh DESKTOP METAINFO PO_FOLDER
set -u
desktop=$1 metainfo=$2 po=$3
command -v desktop-file-validate >/dev/null || { echo "SKIP: no desktop-file-validate"; exit 77; }
status=0
desktop-file-validate "$desktop" || status=1
for file in "$po"/*.po; do
    code=$(basename "$file" .po)
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$code\]=..*" "$desktop" || { echo "FAIL: no $key[$code]"; status=1; }
    done
    grep -q "<summary xml:lang=\"$code\">..*</summary>" "$metainfo" ||
        { echo "FAIL: no summary in $code"; status=1; }
done
exit $status
