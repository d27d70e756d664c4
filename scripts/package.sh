#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the build in build/ (the one scripts/build.sh
# and the tests use; built first when it is missing or out of date), with
# stripped programs: build/package/valdmark2-research-assistant_VERSION_ARCH.deb.
# With --check it also lists the package's contents and runs lintian,
# appstreamcli and desktop-file-validate on it; any error fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
[ "${1:-}" = "--check" ] && check=1

if [ -f build/CMakeCache.txt ]; then
  cmake --build build -j"$(nproc)"
else
  bash scripts/build.sh
fi
rm -f build/package/*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/package/*.deb)
echo "Package: $deb ($(du -k "$deb" | cut -f1) KiB)"
[ "$check" -eq 1 ] || exit 0

echo "== contents"
dpkg-deb -c "$deb"
echo "== lintian"
lintian --pedantic --display-info --fail-on error "$deb"
echo "== installed files"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
echo "desktop entry valid"
