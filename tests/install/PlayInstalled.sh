#!/bin/sh
# Inside the virtual X server: starts the installed program as its desktop entry does (the Exec
# line, with a PATH that does not hold the install's bin folder), waits for its window and its
# icon, creates the profile "Ann" through the first-start dialog and ends the program with a
# termination request (a close of the window).
set -eu
program=$1
work=$2
fail() { echo "install test: $*" >&2; kill "$pid" 2> /dev/null || true; exit 1; }

env PATH=/usr/bin:/bin "$program" > "$work/stdout" 2> "$work/stderr" &
pid=$!
window=$(timeout 60 xdotool search --sync --name '^Poker$' | head -n 1) || fail "no window"

# The window icon is set from Data/Dat/ico.ico, which only the install's data folder holds.
tries=0
until xprop -id "$window" _NET_WM_ICON 2> /dev/null | grep -q 'Icon (64 x 64)'; do
  tries=$((tries + 1))
  [ "$tries" -le 120 ] || fail "the window has no icon: the data was not found"
  sleep 0.5
done

list=$XDG_DATA_HOME/poker-table/Data/Profiles/list.dat
attempt=0
while [ ! -f "$list" ]; do
  # The first start asks for a name; typed with the pointer over the window, which has the focus
  # without a window manager, then confirmed with the dialog's "YES" (its centre at 334, 412 of the
  # 1024 by 768 window). Tried again only when no profile appeared within five seconds, as a slow
  # machine may still be loading when the first keys arrive.
  attempt=$((attempt + 1))
  [ "$attempt" -le 5 ] || fail "the profile was not written to $list"
  xdotool mousemove --window "$window" 512 300
  xdotool key --delay 20 BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 40 Ann
  xdotool mousemove --window "$window" 334 412 click 1
  wait=0
  while [ ! -f "$list" ] && [ "$wait" -lt 10 ]; do
    sleep 0.5
    wait=$((wait + 1))
  done
done
kill -TERM "$pid"
code=0
wait "$pid" || code=$?
[ "$code" -eq 0 ] || fail "the program ended with $code"
