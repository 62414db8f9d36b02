#!/bin/sh
# SPDX-License-Identifier: MIT
# The Debian package of the build tree given as $1, made with cpack into a temporary
# folder, then:
#   package_test.sh BUILD VERSION contents   its control fields and files (dpkg-deb)
#   package_test.sh BUILD VERSION lintian    lintian's pedantic checks find nothing in it
#                                            but the informational tags explained below
# Exits 77 (skipped) when a tool it needs is missing. The build's install manifest is
# left as it was found.
set -eu
build=$1
version=$2
check=$3
tests=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }
for tool in cpack dpkg-deb dpkg-shlibdeps fakeroot readelf convert identify; do
    command -v "$tool" >/dev/null || skip "no $tool"
done
[ "$check" != lintian ] || command -v lintian >/dev/null || skip "no lintian"

work=$(mktemp -d)
manifest="$build/install_manifest.txt"
restore() {
    if [ -f "$work/manifest" ]; then cp -p "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$work"
}
[ -f "$manifest" ] && cp -p "$manifest" "$work/manifest"
trap restore EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; exit 1; }
arch=$(dpkg --print-architecture)
deb="$work/wendova_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "FAIL: no $(basename "$deb")"; ls "$work"; exit 1; }

status=0
fail() { echo "FAIL: $*"; status=1; }
case $check in
contents)
    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = wendova ] || fail "Package is $(field Package)"
    [ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
    for needed in libqt6widgets6 libqt6svg6 fonts-liberation2 qt6-qpa-plugins; do
        field Depends | tr ',' '\n' | grep -q "^ *$needed\b" || fail "Depends lacks $needed"
    done
    dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/files"
    for file in /usr/bin/wendova \
                /usr/share/applications/org.wendova.Wendova.desktop \
                /usr/share/metainfo/org.wendova.Wendova.metainfo.xml \
                /usr/share/icons/hicolor/scalable/apps/org.wendova.Wendova.svg \
                /usr/share/icons/hicolor/32x32/apps/org.wendova.Wendova.png \
                /usr/share/icons/hicolor/48x48/apps/org.wendova.Wendova.png \
                /usr/share/icons/hicolor/64x64/apps/org.wendova.Wendova.png \
                /usr/share/icons/hicolor/128x128/apps/org.wendova.Wendova.png \
                /usr/share/icons/hicolor/256x256/apps/org.wendova.Wendova.png \
                /usr/share/man/man1/wendova.1.gz \
                /usr/share/doc/wendova/copyright \
                /usr/share/doc/wendova/changelog.gz; do
        grep -qx "$file" "$work/files" || fail "missing $file"
    done
    grep -v '^/usr/' "$work/files" | grep -q . && fail "files outside /usr: $(grep -v '^/usr/' "$work/files")"
    # Unpacked into a throw-away root: a stripped program of the right version, and a
    # copyright file that DEP-5 tools read.
    dpkg-deb -x "$deb" "$work/root"
    readelf -S "$work/root/usr/bin/wendova" | grep -q '\.symtab' && fail "bin/wendova is not stripped"
    "$work/root/usr/bin/wendova" --version | grep -qx "Wendova $version" || fail "--version"
    head -n 1 "$work/root/usr/share/doc/wendova/copyright" |
        grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "copyright is not DEP-5"
    grep -q '^License: Expat' "$work/root/usr/share/doc/wendova/copyright" || fail "License"
    zcat "$work/root/usr/share/doc/wendova/changelog.gz" >"$work/changelog"
    head -n 1 "$work/changelog" | grep -q "^wendova ($version) " ||
        fail "changelog does not start with $version"
    # Its newest entry carries every change of CHANGELOG.md's newest, in the same words.
    flat=$(sed -n '3,/^ -- /p' "$work/changelog" | sed 's/^  \* /\n/' | tr '\n' ' ' | tr -s ' ')
    sh "$tests/newest_changes.sh" "$tests/../CHANGELOG.md" | while IFS= read -r change; do
        case $flat in
        *" $change "*) ;;
        *) echo "FAIL: the changelog does not say: $change"; exit 1 ;;
        esac
    done || status=1
    grep -q 'CHANGELOG' "$work/changelog" && fail "the changelog points at CHANGELOG.md"
    # An address in the package leads somewhere: none but the copyright format's.
    field Homepage | grep . && fail "a Homepage, which the project does not have yet"
    find "$work/root" -type f ! -name '*.png' ! -path '*/bin/*' | while read -r file; do
        case $file in *.gz) zcat "$file" ;; *) cat "$file" ;; esac
    done | grep -Eo 'https?://[^] <>"]*' | sort -u >"$work/addresses"
    grep -vx -e 'https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        -e 'http://www.w3.org/2000/svg' "$work/addresses" |
        sed 's/^/FAIL: an address that leads nowhere: /' | grep . && status=1
    # The icons of fixed size are the SVG icon drawn at their size: the dark red square,
    # the grey former inside a turn, the corners clear.
    for size in 48 64 128 256; do
        icon="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/org.wendova.Wendova.png"
        at() { convert "$icon" -format "%[hex:p{$(($1 * size / 32)),$(($2 * size / 32))}]" info:; }
        [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $size is not ${size}x${size}"
        [ "$(at 2 6)" = 800000FF ] || fail "icon $size: no dark red at 2,6"
        [ "$(at 16 3)" = 800000FF ] || fail "icon $size: no dark red at 16,3"
        [ "$(at 12 16)" = 808080FF ] || fail "icon $size: no grey former at 12,16"
        [ "$(at 0 0 | cut -c7-8)" != FF ] || fail "icon $size: its corner is not clear"
    done
    sh "$tests/hardening_test.sh" fortify "$work/root/usr/bin/wendova" || status=1
    zcat "$work/root/usr/share/man/man1/wendova.1.gz" >"$work/manual"
    grep -q "Wendova $version" "$work/manual" || fail "manual page does not name $version"
    # The keys stand in bold at the head of the KEYS section's paragraphs.
    sed -n '/^\.SH KEYS/,/^\.SH [^K]/p' "$work/manual" | sed -n 's/^\.BR\{0,1\} //p' |
        sed 's/"[^"]*"/ /g' | tr ' ' '\n' >"$work/keys"
    for key in Return Tab Shift+Tab Space F1 Escape Ctrl+C Ctrl+D Ctrl+Q; do
        grep -Fxq "$key" "$work/keys" || fail "manual page: no key $key"
    done
    grep -q "<release version=\"$version\"" \
        "$work/root/usr/share/metainfo/org.wendova.Wendova.metainfo.xml" || fail "metainfo release"
    ;;
lintian)
    lintian --tag-display-limit 0 -I -E --pedantic "$deb" >"$work/lintian.log" 2>&1 || true
    cat "$work/lintian.log"
    # Three informational tags are expected, besides the translations' words below. The reports and messages spell "Lenght"
    # and "lenght" on purpose. The compiler builds a long coil-details note from stored
    # pieces, one of which ends in "boun" (of "bound"), which lintian reads as a word.
    # cpack strips the program with plain strip, which keeps the compiler's .comment
    # note (dh_strip removes it).
    # German and Spanish words that lintian's English word list takes for misspellings
    # ("Analysator", "serie") are the translations' own: a word that a translation or a
    # translated help page holds is passed.
    sources=$(cd "$tests/.." && pwd)
    translated() {
        { grep -h '^msgstr' "$sources"/words/po/*.po; cat "$sources"/assets/help/*/*.html; } |
            grep -qw -- "$1"
    }
    grep -E '^[A-Z]: ' "$work/lintian.log" |
        grep -v -e '^I: wendova: spelling-error-in-binary [Ll]enght [Ll]ength \[usr/bin/wendova\]$' \
            -e '^I: wendova: spelling-error-in-binary boun bound \[usr/bin/wendova\]$' \
            -e '^I: wendova: binary-has-unneeded-section \.comment \[usr/bin/wendova\]$' |
        while IFS= read -r tag; do
            word=$(printf '%s\n' "$tag" |
                sed -n 's/^I: wendova: spelling-error-in-binary \([^ ]*\) .*/\1/p')
            [ -n "$word" ] && translated "$word" && continue
            printf '%s\n' "$tag"
        done >"$work/tags" || true
    [ -s "$work/tags" ] && fail "lintian tags: $(cat "$work/tags")"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
exit $status
