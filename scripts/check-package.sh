#!/usr/bin/env bash
# Checks what an installed game is made of, from a finished build folder: the desktop entry
# (desktop-file-validate), the AppStream metainfo (appstreamcli, without the network), then builds
# the Debian package with CPack, runs lintian on it (errors fail) and asks apt whether the package
# would install with its declared dependencies.
# Usage: scripts/check-package.sh [build folder]
set -euo pipefail
build="${1:-build}"

desktop-file-validate "$build"/packaging/*.desktop
appstreamcli validate --no-net "$build"/packaging/*.metainfo.xml

rm -f "$build"/poker-table_*.deb
(cd "$build" && cpack -G DEB > cpack.log) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls "$build"/poker-table_*.deb)
dpkg-deb --field "$deb" Package Version Depends
lintian --fail-on error "$deb"
apt-get install --simulate --no-install-recommends "./$deb" > "$build/apt-simulate.log" ||
  { cat "$build/apt-simulate.log"; exit 1; }
echo "package check: $deb passed"
