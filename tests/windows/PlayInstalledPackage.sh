#!/bin/sh
# Inside the virtual X server (see InstalledPackageTest.sh): the first-start dialog of the Linux
# build and of the Windows program, a profile, a hand, and a close of the window.
# Usage: PlayInstalledPackage.sh <poker.exe> <user folder> <Linux build folder> <work folder>
set -eu
program=$1
user=$2
linux=$3
work=$4
wine=/usr/lib/wine/wine64
fail() {
  echo "windows package test: $*" >&2
  for out in "$work/linux.out" "$work/windows.out"; do [ -s "$out" ] && sed "s|^|$(basename "$out"): |" "$out" >&2; done
  exit 1
}

# The game's visible window; the search is repeated, as a window that goes while it looks (the
# game's probe of the display's formats) ends a search with nothing.
window_of() {
  for _ in $(seq 120); do
    found=$(xdotool search --onlyvisible --name '^Poker$' 2> /dev/null | head -n 1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.5
  done
  return 1
}

# The same moment in the Linux build's window, for the picture to compare with: its program in a
# folder of its own beside the build's data, so that its profiles are its own.
mkdir -p "$work/linux/Data"
cp "$linux/poker" "$work/linux/"
for folder in Dat Graphics Music Sounds Text; do ln -s "$linux/Data/$folder" "$work/linux/Data/$folder"; done
(cd "$work" && env SDL_VIDEODRIVER=x11 "$work/linux/poker" --language rus > "$work/linux.out" 2>&1) &
linux_pid=$!
window=$(window_of) && [ -n "$window" ] || fail "no window of the Linux build"
sleep 3
xwd -silent -id "$window" > "$work/first-start-linux.xwd"
kill -TERM "$linux_pid"
wait "$linux_pid" || true
sleep 1

"$wine" "$program" > "$work/windows.out" 2>&1 &
pid=$!
window=$(window_of) && [ -n "$window" ] || fail "no window"
sleep 3
xwd -silent -id "$window" > "$work/first-start-windows.xwd"

list=$user/Data/Profiles/list.dat
attempt=0
while [ ! -f "$list" ]; do
  attempt=$((attempt + 1))
  [ "$attempt" -le 5 ] || fail "the profile was not written to $list"
  xdotool mousemove --window "$window" 512 300
  xdotool key --delay 20 BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 60 "$(printf '\320\242\320\265\321\201\321\202')"
  xdotool mousemove --window "$window" 334 412 click 1
  wait=0
  while [ ! -f "$list" ] && [ "$wait" -lt 10 ]; do
    sleep 0.5
    wait=$((wait + 1))
  done
done

# The new profile opens the new game panel: "Start" (its centre at 367, 675).
sleep 1
xdotool mousemove --window "$window" 367 675 click 1
sleep 2
xwd -silent -id "$window" > "$work/table-windows.xwd"
# Space deals, and calls in the player's turn, until a hand is written.
presses=0
until ls "$user/Data/HandHistory/"HH*.txt > /dev/null 2>&1; do
  presses=$((presses + 1))
  [ "$presses" -le 300 ] || fail "no hand was written after $presses presses of Space"
  xdotool key space
  sleep 0.3
done

# Alt+F4, the system's close of the window (pressed again should a busy frame have missed it).
tries=0
while kill -0 "$pid" 2> /dev/null; do
  [ $((tries % 10)) -eq 0 ] && xdotool key alt+F4
  tries=$((tries + 1))
  [ "$tries" -le 40 ] || fail "the program did not end after Alt+F4"
  sleep 0.5
done

# The two first-start pictures: at most a small share of differing bytes (the text cursor blinks).
size=$(wc -c < "$work/first-start-linux.xwd")
differing=$(cmp -l "$work/first-start-linux.xwd" "$work/first-start-windows.xwd" 2> /dev/null | wc -l)
[ "$differing" -le $((size / 100)) ] || fail "the first-start dialog differs from the Linux build's in $differing of $size bytes"

# Again: "Continue" (its centre at 852, 216) opens the saved game's panel, its "Resume" (at 367,
# 675) goes back to the table, Space plays on, and the end of
# the session (Wine's log off) must save the game before the program is ended.
sav=$(ls "$user/Data/Profiles/"*.sav | head -n 1)
"$wine" "$program" > "$work/windows.out" 2>&1 &
pid=$!
window=$(window_of) && [ -n "$window" ] || fail "no window at the second start"
sleep 2
xdotool mousemove --window "$window" 852 216 click 1
sleep 1
xdotool mousemove --window "$window" 367 675 click 1
sleep 2
for _ in 1 2 3 4 5 6 7 8; do
  xdotool key space
  sleep 0.3
done
xwd -silent -id "$window" > "$work/continued-windows.xwd"
touch "$work/before-end-of-session"
sleep 1
"$wine" wineboot --end-session > /dev/null 2>&1 || true
tries=0
while kill -0 "$pid" 2> /dev/null; do
  tries=$((tries + 1))
  [ "$tries" -le 40 ] || fail "the program did not end with the session"
  sleep 0.5
done
[ -n "$(find "$sav" -newer "$work/before-end-of-session")" ] || fail "the end of the session did not save the game"
