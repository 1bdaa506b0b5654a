#!/usr/bin/env bash
# Builds the game for 64-bit Windows on this Debian machine: installs the cross tools that are
# missing, builds SDL2 and SDL2_mixer for Windows from Debian's own source packages once per machine
# (into $POKER_WINDOWS_CACHE, ~/.cache/poker-win by default), cross-builds the game with warnings as
# errors and packs it: a portable zip and an NSIS installer in build-windows/.
#   scripts/windows.sh          the program and both packages
#   scripts/windows.sh --test   and then the tests under Wine (unit tests, the installed package)
# The data are the Linux build's (build/Data, made here when missing): the generators run on this
# machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
run_tests=0
[ "${1:-}" = "--test" ] && run_tests=1

jobs=${POKER_JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8
cache="${POKER_WINDOWS_CACHE:-$HOME/.cache/poker-win}"
prefix="$cache/prefix"
linux_build="${POKER_LINUX_BUILD:-build}"
win_build="${POKER_WINDOWS_BUILD:-build-windows}"
host=x86_64-w64-mingw32

PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
          nsis wine64 zip dpkg-dev googletest cmake ninja-build xvfb xauth xdotool x11-apps locales)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# SDL2 and SDL2_mixer from the sources of the distribution's own packages, fetched through a
# sources list of our own so that the machine's apt configuration is left as it is.
build_sdl() {
  local apt="$cache/apt" src="$cache/src"
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/sources.list.d" "$src"
  . /etc/os-release
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian ${VERSION_CODENAME} main" \
    > "$apt/sources.list"
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
              -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
  apt-get "${opts[@]}" update -q
  (cd "$src" && apt-get "${opts[@]}" source --download-only -q libsdl2 libsdl2-mixer)
  local toolchain="$source_dir/cmake/toolchain-mingw64.cmake"
  for dsc in "$src"/libsdl2_*.dsc "$src"/libsdl2-mixer_*.dsc; do
    local name=${dsc##*/}; name=${name%.dsc}
    rm -rf "$src/$name" && dpkg-source --no-check -x "$dsc" "$src/$name" >/dev/null
  done
  local sdl_src mixer_src
  sdl_src=$(ls -d "$src"/libsdl2_*/ | grep -v mixer | head -1)
  mixer_src=$(ls -d "$src"/libsdl2-mixer_*/ | head -1)
  cmake -S "$sdl_src" -B "$cache/build-sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_INSTALL=OFF >/dev/null
  cmake --build "$cache/build-sdl2" -j "$jobs" >/dev/null
  cmake --install "$cache/build-sdl2" >/dev/null
  # Only the formats the game plays: its sound effects (WAV, built in) and its music (MP3, the
  # built-in dr_mp3).
  cmake -S "$mixer_src" -B "$cache/build-mixer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" -DPOKER_WINDOWS_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
        -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF >/dev/null
  cmake --build "$cache/build-mixer" -j "$jobs" >/dev/null
  cmake --install "$cache/build-mixer" >/dev/null
  touch "$prefix/.built"
}
if [ ! -e "$prefix/.built" ]; then
  echo "Building SDL2 and SDL2_mixer for Windows into $prefix"
  rm -rf "$prefix"
  build_sdl
fi

# The data of a Linux build (and, for the tests, its program, whose window the Windows one is
# compared with).
linux_targets=(data)
[ "$run_tests" = 1 ] && linux_targets+=(poker)
if [ ! -e "$linux_build/Data/Dat/ico.ico" ] || { [ "$run_tests" = 1 ] && [ ! -x "$linux_build/poker" ]; }; then
  ./scripts/deps.sh
  cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOKER_WERROR=ON
  cmake --build "$linux_build" -j "$jobs" --target "${linux_targets[@]}"
fi

tests=OFF
[ "$run_tests" = 1 ] && tests=ON
cmake -S . -B "$win_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOKER_WERROR=ON \
      -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/toolchain-mingw64.cmake" -DPOKER_WINDOWS_PREFIX="$prefix" \
      -DPOKER_LINUX_DATA="$(realpath "$linux_build")/Data" -DPOKER_BUILD_DATA=OFF -DPOKER_BUILD_BENCH=OFF \
      -DPOKER_BUILD_TESTS="$tests"
cmake --build "$win_build" -j "$jobs"
(cd "$win_build" && cpack)

if [ "$run_tests" = 1 ]; then
  # One Wine prefix for the pass, made before the tests start side by side.
  export WINEPREFIX="$(realpath "$win_build")/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  rm -rf "$WINEPREFIX"
  /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
  (cd "$win_build" && ctest --output-on-failure -j "$jobs" --timeout 600)
  /usr/lib/wine/wineserver -k || true
fi
