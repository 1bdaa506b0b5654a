#!/bin/sh
# The same seeded play (SamePlayFilesTest) in the Linux build's unit tests and in the Windows
# build's under Wine: every file either one keeps must hold the same bytes.
# Usage: SamePlayFiles.sh <Linux poker_unit_tests> <Windows poker_windows_tests.exe>
set -eu
work=$(mktemp -d /tmp/poker-same-play-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "same play files: $*" >&2; exit 1; }
[ -x "$1" ] || fail "no Linux unit tests at $1"
filter=--gtest_filter=SamePlayFilesTest.*
POKER_SAME_PLAY_FILES="$work/linux" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$1" "$filter" > "$work/linux.out" 2>&1 ||
  { cat "$work/linux.out" >&2; fail "the Linux play failed"; }
POKER_SAME_PLAY_FILES="Z:$work/windows" /usr/lib/wine/wine64 "$2" "$filter" > "$work/windows.out" 2>&1 ||
  { cat "$work/windows.out" >&2; fail "the Windows play failed"; }
count=$(find "$work/linux" -type f | wc -l)
[ "$count" -gt 5 ] || fail "the Linux play kept only $count files"
diff -r "$work/linux" "$work/windows" >&2 || fail "the two builds' files differ"
echo "same play files: $count files alike"
