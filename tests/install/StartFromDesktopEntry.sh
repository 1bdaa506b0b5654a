#!/bin/sh
# Inside a virtual X server: starts the program of a desktop entry's Exec line with a PATH that
# holds neither /usr/games nor the install's bin folder, waits for its window and ends it with a
# termination request; it must end with code 0.
# Usage: StartFromDesktopEntry.sh <desktop file> <root> <work folder>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
program=$(sh "$here/DesktopExec.sh" "$1" "$2")
work=$3
fail() { echo "desktop start: $*" >&2; kill "$pid" 2> /dev/null || true; exit 1; }

env PATH=/usr/bin:/bin "$program" > "$work/desktop-stdout" 2> "$work/desktop-stderr" &
pid=$!
timeout 60 xdotool search --sync --name '^Poker$' > /dev/null || fail "no window from $program"
kill -TERM "$pid"
code=0
wait "$pid" || code=$?
[ "$code" -eq 0 ] || fail "the program ended with $code"
