#!/usr/bin/env bash
# Checks what an installed game is made of, from a finished build folder: builds the Debian
# package with CPack and checks what it ships: the desktop entry (desktop-file-validate; its Exec
# line one absolute path to the packaged program), the AppStream metainfo (appstreamcli, without
# the network), the manual page (rendered by man, no placeholder left); runs lintian on it (errors,
# any hardening tag and any desktop-entry tag fail), asks apt whether the package would install
# with its declared dependencies, and starts the packaged program, unpacked into a scratch
# folder, from its desktop entry's Exec line with PATH=/usr/bin:/bin under a virtual X server.
# Usage: scripts/check-package.sh [build folder]
set -euo pipefail
build="${1:-build}"
here=$(cd "$(dirname "$0")/.." && pwd)

rm -f "$build"/poker-table_*.deb
(cd "$build" && cpack -G DEB > cpack.log) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls "$build"/poker-table_*.deb)
dpkg-deb --field "$deb" Package Version Depends

work=$(mktemp -d /tmp/poker-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
root=$work/root
dpkg-deb -x "$deb" "$root"
entry=$root/usr/share/applications/io.github.pokertable.PokerTable.desktop
desktop-file-validate "$entry"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
program=$(sh "$here/tests/install/DesktopExec.sh" "$entry" "$root")
[ "$program" = "$root/usr/games/poker-table" ] || { echo "Exec starts $program" >&2; exit 1; }
MANWIDTH=100 man -l "$root/usr/share/man/man6/poker-table.6.gz" > "$work/man.txt"
if grep -n '@' "$work/man.txt"; then echo "a placeholder in the manual page" >&2; exit 1; fi
grep -q '/usr/share/poker-table/Data' "$work/man.txt" || { echo "the manual page lacks the data folder" >&2; exit 1; }

lintian --fail-on error "$deb" | tee "$work/lintian.txt"
if grep -E 'hardening-|desktop-' "$work/lintian.txt"; then echo "lintian: hardening or desktop entry tags" >&2; exit 1; fi
apt-get install --simulate --no-install-recommends "./$deb" > "$build/apt-simulate.log" ||
  { cat "$build/apt-simulate.log"; exit 1; }

mkdir -p "$work/home"
(export HOME="$work/home" XDG_DATA_HOME="$work/xdg" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
        SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1
 xvfb-run -a -s "-screen 0 1280x1024x24" sh "$here/tests/install/StartFromDesktopEntry.sh" "$entry" "$root" "$work")
echo "package check: $deb passed"
