#!/bin/sh
# Start-up time of two builds side by side: ROUNDS rounds (3 unless given), each running
# bench/startup_time.sh on the first program and then on the second with RUNS runs (5 unless
# given), so that both see the same load of a shared machine. Prints each round's medians and the
# median of all runs of each program.
# Usage: bench/startup_compare.sh path/to/base-poker path/to/new-poker [ROUNDS] [RUNS]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] || { echo "usage: $0 base-poker new-poker [rounds] [runs]" >&2; exit 2; }
base=$(realpath "$1")
new=$(realpath "$2")
rounds=${3:-3}
runs=${4:-5}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for round in $(seq "$rounds"); do
  for which in base new; do
    if [ "$which" = base ]; then program=$base; else program=$new; fi
    "$here/bench/startup_time.sh" "$program" "$runs" | sed "s/^/$which $round: /" | tee -a "$log"
  done
done
python3 - "$log" <<'PY'
import statistics, sys
runs = {"base": [], "new": []}
for line in open(sys.argv[1]):
    which, _, rest = line.partition(" ")
    if "each run:" in rest:
        runs[which] += [float(v) for v in rest.split("each run:")[1].split()]
for which, values in runs.items():
    if values:
        print(f"{which}: first menu frame, median of {len(values)} runs: {statistics.median(values):.3f} s")
PY
