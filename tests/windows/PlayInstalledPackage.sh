#!/bin/sh
# Inside the virtual X server (see InstalledPackageTest.sh): the first-start dialog of the Linux
# build and of the Windows program, a profile, a hand, and a close of the window; then the game
# continued, played on and killed outright; then continued again, where it must stand as it stood,
# its main menu and table looking as the Linux build's do with the same files.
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
xwd -silent -id "$window" > "$work/new-table-windows.xwd"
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

# The profile's and hand histories' files, one checksum a line (the lock is the running copy's).
kept_files() {
  (cd "$user/Data" && find Profiles HandHistory -type f ! -name game.lock | LC_ALL=C sort | xargs -d '\n' cksum)
}
# Waits until the game waits for the player: its files stay as they are and its window keeps its
# picture (but for a blinking light) for two seconds.
settle() {
  tries=0
  before=$(kept_files)
  xwd -silent -id "$1" > "$work/settle-before.xwd"
  while :; do
    sleep 2
    now=$(kept_files)
    xwd -silent -id "$1" > "$work/settle-now.xwd"
    size=$(wc -c < "$work/settle-now.xwd")
    moved=$(cmp -l "$work/settle-before.xwd" "$work/settle-now.xwd" 2> /dev/null | wc -l)
    [ "$now" = "$before" ] && [ "$moved" -le $((size / 500)) ] && return 0
    before=$now
    mv "$work/settle-now.xwd" "$work/settle-before.xwd"
    tries=$((tries + 1))
    [ "$tries" -le 30 ] || fail "the game did not settle"
  done
}
# The sum of the red, green and blue of a pixel of a window's picture (xwd, 32 bits a pixel).
brightness() {
  header=$(od -An -tu4 --endian=big -j0 -N4 "$1")
  line=$(od -An -tu4 --endian=big -j48 -N4 "$1")
  colours=$(od -An -tu4 --endian=big -j76 -N4 "$1")
  od -An -tu1 -j $((header + colours * 12 + $3 * line + $2 * 4)) -N3 "$1" | awk '{ print $1 + $2 + $3 }'
}
# "Continue" (its centre at 852, 216) opens the saved game's panel, its "Resume" (at 367, 675)
# goes back to the table.
continue_game() {
  xdotool mousemove --window "$1" 852 216 click 1
  sleep 1
  xdotool mousemove --window "$1" 367 675 click 1
  sleep 2
}
# The main menu is taken with the pointer on its background, away from the buttons' light.
# A share of differing bytes in two pictures of the same moment (a text cursor may blink).
same_picture() {
  size=$(wc -c < "$work/$1-linux.xwd")
  differing=$(cmp -l "$work/$1-linux.xwd" "$work/$1-windows.xwd" 2> /dev/null | wc -l)
  echo "windows package test: $1 differs from the Linux build's in $differing of $size bytes"
  [ "$differing" -le $((size / $2)) ] || fail "$1 differs from the Linux build's in $differing of $size bytes"
}

# The two first-start pictures: at most a small share of differing bytes (the text cursor blinks).
same_picture first-start 100

# Again: the game continued, Space plays on until the game waits for the player's action, and then
# the program is killed outright (as TerminateProcess does: no message, no saving on the way out).
"$wine" "$program" > "$work/windows.out" 2>&1 &
pid=$!
window=$(window_of) && [ -n "$window" ] || fail "no window at the second start"
sleep 2
continue_game "$window"
for _ in 1 2 3 4 5 6 7 8; do
  xdotool key space
  sleep 0.3
done
settle "$window"
# The kill comes in the player's turn: his "Call" lies under (400, 735); between hands that is the
# dark edge of the room beside "Deal", which Space presses.
turns=0
until [ "$(brightness "$work/settle-now.xwd" 400 735)" -gt 60 ]; do
  turns=$((turns + 1))
  [ "$turns" -le 10 ] || fail "the player's turn did not come"
  xdotool key space
  settle "$window"
done
xwd -silent -id "$window" > "$work/killed-windows.xwd"
kept_files > "$work/before-kill.sums"
mkdir -p "$work/before-kill"
cp "$user/Data/Profiles/"* "$work/before-kill/"
kill -KILL "$pid"
wait "$pid" 2> /dev/null || true
/usr/lib/wine/wineserver -w
kept_files | cmp -s - "$work/before-kill.sums" || fail "the files changed as the program was killed"

# Started again: the main menu, and the continued table, which must be the killed one: the files
# stay byte for byte as they were, and so they are when the end of the session (Wine's log off)
# has saved the game and ended the program.
"$wine" "$program" > "$work/windows.out" 2>&1 &
pid=$!
window=$(window_of) && [ -n "$window" ] || fail "no window at the third start"
xdotool mousemove --window "$window" 520 600
sleep 3
xwd -silent -id "$window" > "$work/main-menu-windows.xwd"
continue_game "$window"
settle "$window"
xwd -silent -id "$window" > "$work/table-windows.xwd"
kept_files | diff "$work/before-kill.sums" - >&2 || fail "the continued game's files differ from the killed one's"
"$wine" wineboot --end-session > /dev/null 2>&1 || true
tries=0
while kill -0 "$pid" 2> /dev/null; do
  tries=$((tries + 1))
  [ "$tries" -le 40 ] || fail "the program did not end with the session"
  sleep 0.5
done
grep -q "The session ends: saving" "$work/windows.out" || fail "the end of the session was not heard"
kept_files | diff "$work/before-kill.sums" - >&2 || {
  for f in "$work/before-kill/"*; do cmp -l "$f" "$user/Data/Profiles/${f##*/}" | head -n 20 >&2; done
  fail "the game saved at the end of the session differs from the killed one"
}

# The Linux build with the same files: its main menu and its continued table.
cp "$user/settings.ini" "$user/options.ini" "$work/linux/"
rm -rf "$work/linux/Data/Profiles" "$work/linux/Data/HandHistory"
cp -R "$user/Data/Profiles" "$user/Data/HandHistory" "$work/linux/Data/"
rm -f "$work/linux/Data/Profiles/game.lock"
(cd "$work" && env SDL_VIDEODRIVER=x11 "$work/linux/poker" > "$work/linux.out" 2>&1) &
linux_pid=$!
window=$(window_of) && [ -n "$window" ] || fail "no window of the Linux build at its second start"
xdotool mousemove --window "$window" 520 600
sleep 3
xwd -silent -id "$window" > "$work/main-menu-linux.xwd"
continue_game "$window"
settle "$window"
xwd -silent -id "$window" > "$work/table-linux.xwd"
kill -TERM "$linux_pid"
wait "$linux_pid" || true
same_picture main-menu 100
same_picture table 100
