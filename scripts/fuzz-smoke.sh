#!/usr/bin/env bash
# Builds the fuzz configuration in build-fuzz/ (clang, libFuzzer with ASan and UBSan, the library
# instrumented too) and runs every target in fuzz/ for a short while. Any crash, sanitizer report,
# hang or memory blow-up fails the script; the input that caused it is kept in
# build-fuzz/artifacts/. FUZZ_SECONDS sets the time per target (20 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends clang libclang-rt-14-dev
fi

seconds="${FUZZ_SECONDS:-20}"
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DPOKER_BUILD_FUZZ=ON \
      -DPOKER_BUILD_TESTS=OFF -DPOKER_BUILD_DATA=OFF -DPOKER_BUILD_BENCH=OFF
cmake --build build-fuzz -j "$jobs"

mkdir -p build-fuzz/artifacts
# A sanitizer report must stop a target; the probe overflows an integer on any input.
printf x > build-fuzz/probe-input
if build-fuzz/fuzz/fuzz_probe_ub build-fuzz/probe-input >build-fuzz/probe.log 2>&1; then
  echo "A report of undefined behaviour did not fail the fuzz target (see build-fuzz/probe.log)" >&2
  exit 1
fi
failed=()
for source in fuzz/*.cpp; do
  name="$(basename "$source" .cpp)"
  binary="build-fuzz/fuzz/fuzz_$name"
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  dirs=("$corpus")
  # Seed inputs checked in beside the targets, when there are any (read only).
  [ -d "fuzz/corpus/$name" ] && dirs+=("fuzz/corpus/$name")
  echo "== $name: ${seconds} s"
  if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="build-fuzz/artifacts/$name-" "${dirs[@]}"; then
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (inputs in build-fuzz/artifacts/)" >&2
  exit 1
fi
echo "Every fuzz target ran ${seconds} s without a finding."
