#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the build tree given as $1 into a temporary prefix and checks that a desktop
# finds the program, its entry, its icons, its description and its manual page there.
# The build's install manifest is left as it was found. Exits 77 (skipped) when a tool
# it needs is missing.
set -eu
build=$1
for tool in desktop-file-validate identify; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
prefix=$(mktemp -d)
manifest="$build/install_manifest.txt"
restore() {
    if [ -f "$prefix/.manifest" ]; then cp -p "$prefix/.manifest" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$prefix"
}
[ -f "$manifest" ] && cp -p "$manifest" "$prefix/.manifest"
trap restore EXIT
cmake --install "$build" --prefix "$prefix/usr" >/dev/null
root="$prefix/usr"
id=org.wendova.Wendova
status=0
for file in bin/wendova share/applications/$id.desktop \
            share/icons/hicolor/scalable/apps/$id.svg \
            share/icons/hicolor/32x32/apps/$id.png \
            share/metainfo/$id.metainfo.xml \
            share/man/man1/wendova.1.gz \
            share/doc/wendova/copyright; do
    if [ ! -f "$root/$file" ]; then
        echo "missing: $file"
        status=1
    fi
done
[ -x "$root/bin/wendova" ] || { echo "bin/wendova is not executable"; status=1; }
desktop-file-validate "$root/share/applications/$id.desktop" || status=1
# The entry names the installed program and icon.
grep -qx 'Exec=wendova' "$root/share/applications/$id.desktop" || { echo "Exec"; status=1; }
grep -qx "Icon=$id" "$root/share/applications/$id.desktop" || { echo "Icon"; status=1; }
for size in 32 48 64 128 256; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || { echo "missing: the ${size}x${size} icon"; status=1; continue; }
    shown=$(identify -format '%wx%h' "$icon")
    [ "$shown" = "${size}x${size}" ] || { echo "${size}x${size} icon is $shown"; status=1; }
done
exit $status
