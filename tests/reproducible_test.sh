#!/bin/sh
# SPDX-License-Identifier: MIT
# Two packages built from the same sources are the same bytes. The sources are copied
# twice, as two clones would be: at other paths, with other file times (a checkout
# stamps each file with its own time). Each copy is built in a fresh folder as the
# README says (Release, no tests; only what the package holds), under another time zone
# and umask, and packed with cpack under umask 022 (cpack gives the package's three outer
# members the modes of the files it writes, which follow the umask); SOURCE_DATE_EPOCH
# is not set, so the build takes it from CHANGELOG.md. When the packages differ, the
# members that differ are named.
#   reproducible_test.sh SOURCE
set -eu
source=$(cd "$1" && pwd)
for tool in cmake cpack dpkg-deb fakeroot sha256sum tar ar; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

# The files a clone holds: those git knows, or without git all but the build folders.
copy_sources() {
    mkdir -p "$1"
    if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
        (cd "$source" && git ls-files -z --cached --others --exclude-standard |
            tar --null -T - -cf -) | tar -xf - -C "$1"
    else
        (cd "$source" && tar --exclude='./build*' --exclude=./.git -cf - .) | tar -xf - -C "$1"
    fi
}

# build NAME: configures, builds and packs the copy in $work/NAME/src.
build() {
    src="$work/$1/src"
    out="$work/$1/build"
    cmake -S "$src" -B "$out" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >"$work/$1.log" 2>&1 &&
        cmake --build "$out" -j"$(nproc)" --target wendova icons packaging_texts \
            >>"$work/$1.log" 2>&1 &&
        (cd "$out" && umask 022 && cpack -G DEB -B "$work/$1/package") >>"$work/$1.log" 2>&1 ||
        { tail -n 40 "$work/$1.log"; echo "FAIL: the $1 build"; exit 1; }
    deb=$(find "$work/$1/package" -maxdepth 1 -name '*.deb')
    [ -n "$deb" ] || { echo "FAIL: the $1 build made no package"; exit 1; }
    cp "$deb" "$work/$1.deb"
}

copy_sources "$work/first/src"
copy_sources "$work/second-clone/src"
find "$work/second-clone/src" -exec touch -h -d 2001-02-03T04:05:06 {} +
(export TZ=UTC; umask 022; build first)
(export TZ=Pacific/Kiritimati; umask 002; build second-clone)

first=$(sha256sum <"$work/first.deb")
second=$(sha256sum <"$work/second-clone.deb")
if [ "$first" = "$second" ]; then
    echo "PASS: both packages are ${first%% *}"
    exit 0
fi
echo "FAIL: the packages differ"
# Each member's listing (mode, owner, size, time) and each file's hash, side by side.
for name in first second-clone; do
    mkdir -p "$work/$name/unpacked/DEBIAN"
    ar tv "$work/$name.deb" >"$work/$name.list"
    dpkg-deb -c "$work/$name.deb" >>"$work/$name.list"
    dpkg-deb -x "$work/$name.deb" "$work/$name/unpacked"
    dpkg-deb -e "$work/$name.deb" "$work/$name/unpacked/DEBIAN"
    (cd "$work/$name/unpacked" && find . -type f -exec sha256sum {} + | sort -k 2) \
        >"$work/$name.sums"
done
diff "$work/first.list" "$work/second-clone.list" || true
diff "$work/first.sums" "$work/second-clone.sums" || true
exit 1
