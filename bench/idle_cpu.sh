#!/bin/sh
# The game's CPU use on still and moving screens: the real program in a virtual X server (Mesa's
# software renderer, two of its threads unless LP_NUM_THREADS says otherwise), whole-process CPU
# seconds per wall second on each screen.
# Usage: bench/idle_cpu.sh [path/to/poker]   (default: build/poker beside this script's folder)
# Needs python3, libXtst (XTest, for the synthetic clicks and keys) and xvfb-run.
# IDLE_SECONDS: the stretch measured on each screen (10); IDLE_SHOTS: a folder that receives a
# picture of each screen (X window dumps) to check that the input reached it.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$here/build/poker}")
. "$here/bench/scratch_game.sh"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
xvfb-run -a -s "-screen 0 1280x1024x24${IDLE_SHOTS:+ -fbdir $IDLE_SHOTS}" python3 "$here/bench/idle_cpu.py" "$work/poker" ${IDLE_SECONDS:+--seconds "$IDLE_SECONDS"}
