#!/bin/sh
# Start-up time: runs the real program RUNS times (7 unless given) in one virtual X server with
# POKER_REPORT_FIRST_FRAME set, so each run prints the seconds from its start to its first frame
# of the main menu and stops; prints every run's figure and the median, and the median of the
# whole run from launch to exit as seen from outside.
# Usage: bench/startup_time.sh [path/to/poker] [RUNS]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$here/build/poker}")
runs=${2:-7}
. "$here/bench/scratch_game.sh"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 POKER_REPORT_FIRST_FRAME=1
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
xvfb-run -a -s "-screen 0 1280x1024x24" python3 - "$work/poker" "$runs" <<'PY'
import statistics, subprocess, sys, time
program, runs = sys.argv[1], int(sys.argv[2])
inside, outside = [], []
for _ in range(runs):
    t0 = time.monotonic()
    out = subprocess.run([program], capture_output=True, text=True, timeout=60).stdout
    outside.append(time.monotonic() - t0)
    for line in out.splitlines():
        if line.startswith("first menu frame"):
            inside.append(float(line.split()[3]))
print("first menu frame, each run:", " ".join(f"{v:.3f}" for v in inside))
if inside:
    print(f"first menu frame, median: {statistics.median(inside):.3f} s")
else:
    print("no run reported its first menu frame (a program without POKER_REPORT_FIRST_FRAME?)")
print(f"launch to exit, median: {statistics.median(outside):.3f} s")
PY
