#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test: the unit tests, the rendering
# tests on SDL's offscreen driver, the window tests and the installed program under a virtual X
# server; then the desktop entry, the metainfo and the Debian package (lintian) are checked; then
# the Windows build and its packages, with their tests under Wine (scripts/windows.sh); then the same
# suite again in a build with AddressSanitizer and UndefinedBehaviorSanitizer, then a
# short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh

jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOKER_WERROR=ON
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs" --timeout 600)
./scripts/check-package.sh build

# The Windows build, its packages and its tests under Wine.
if [ "${POKER_SKIP_WINDOWS:-0}" != "1" ]; then
  POKER_LINUX_BUILD=build ./scripts/windows.sh --test
fi

if [ "${POKER_SKIP_SANITIZE:-0}" != "1" ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPOKER_WERROR=ON -DPOKER_SANITIZE=ON \
        -DPOKER_BUILD_BENCH=OFF
  # Mesa and SDL keep allocations until exit; leaks are not what this pass looks for.
  export ASAN_OPTIONS=detect_leaks=0
  cmake --build build-sanitize -j "$jobs"
  (cd build-sanitize && ctest --output-on-failure -j "$jobs" --timeout 900)
fi

if [ "${POKER_SKIP_FUZZ:-0}" != "1" ]; then
  FUZZ_SECONDS="${FUZZ_SECONDS:-10}" ./scripts/fuzz-smoke.sh
fi
