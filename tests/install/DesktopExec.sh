#!/bin/sh
# Prints the program that a desktop entry's Exec line starts, under a root folder (an extracted
# package; "" for the live system), and fails unless the line is one absolute path to a program
# there: the entry must start the game whatever PATH holds.
# Usage: DesktopExec.sh <desktop file> [root]
set -eu
entry=$1
root=${2:-}
exec_line=$(sed -n 's/^Exec=//p' "$entry")
case "$exec_line" in
  /*) ;;
  *) echo "desktop entry: Exec=$exec_line is not an absolute path" >&2; exit 1 ;;
esac
case "$exec_line" in
  *" "*|*%*) echo "desktop entry: Exec=$exec_line holds more than the program" >&2; exit 1 ;;
esac
[ -x "$root$exec_line" ] || { echo "desktop entry: no program at $root$exec_line" >&2; exit 1; }
echo "$root$exec_line"
