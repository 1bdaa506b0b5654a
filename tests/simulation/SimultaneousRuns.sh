#!/bin/sh
# Two simulator runs started together, each writing its hand history into a folder of its own:
# no hand number and no tournament number may turn up in both, so a tracker that imports both
# folders keeps every hand.
# usage: SimultaneousRuns.sh <poker_simulator> <work folder>
set -e
simulator=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
"$simulator" 40 7 --history "$work/first" >"$work/first.out" 2>&1 &
first=$!
"$simulator" 40 7 --history "$work/second" >"$work/second.out" 2>&1 &
second=$!
wait $first
wait $second
# "PokerStars Hand #<hand>: Tournament #<tournament>, ...": every number once per folder.
numbers() {
  sed -n 's/^PokerStars Hand #\([0-9]*\): Tournament #\([0-9]*\),.*/\1\n\2/p' "$1"/HH*.txt | sort -u
}
numbers "$work/first" >"$work/first.numbers"
numbers "$work/second" >"$work/second.numbers"
hands=$(grep -c '^PokerStars Hand #' "$work"/first/HH*.txt | awk -F: '{ n += $NF } END { print n }')
if [ "${hands:-0}" -lt 100 ]; then
  echo "the first run wrote only ${hands:-0} hands"
  exit 1
fi
shared=$(comm -12 "$work/first.numbers" "$work/second.numbers" | wc -l)
if [ "$shared" -ne 0 ]; then
  echo "$shared numbers are in both runs' hand histories, the first: $(comm -12 "$work/first.numbers" "$work/second.numbers" | head -1)"
  exit 1
fi
rm -rf "$work"
