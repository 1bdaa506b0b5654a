#!/bin/sh
# The Windows package as a player meets it, under Wine on a virtual X server: the installer runs
# silently into Program Files, the installed poker.exe starts with a Russian user interface
# language, a Cyrillic profile name is typed into the first-start dialog, "Start" opens a table,
# Space deals and calls until a hand is over, and Alt+F4 closes the window; started again, the game
# continues and is saved at the end of the session. The settings, the profile and the hand history
# must then be in %APPDATA%\poker-table, under the name's own letters, with LF line ends, and
# nothing may be written into the installation. The first-start dialog must look
# as it does in the Linux build's window (both pictures are kept in the test's folder).
# Usage: InstalledPackageTest.sh <Windows build folder> <Linux build folder> <folder for pictures>
set -eu
build=$(cd "$1" && pwd)
linux=$(cd "$2" && pwd)
pictures=$3
work=$(mktemp -d /tmp/poker-windows-XXXXXX)
trap 'WINEPREFIX="$work/wine" /usr/lib/wine/wineserver -k 2> /dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$pictures"
fail() { echo "windows package test: $*" >&2; exit 1; }

installer=$(ls "$build"/poker-table-*-windows-x64.exe 2> /dev/null | head -n 1)
[ -n "$installer" ] || fail "no installer in $build (run cpack there first)"

# Wine takes the user's language from the locale, made here for this test alone.
mkdir -p "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" 2> /dev/null || fail "cannot make the Russian locale"
export LOCPATH="$work/locale" LANG=ru_RU.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
wine=/usr/lib/wine/wine64
$wine wineboot -i > /dev/null 2>&1

$wine "$installer" /S || fail "the installer failed"
installed="$WINEPREFIX/drive_c/Program Files/Poker Table"
for f in poker.exe SDL2.dll SDL2_mixer.dll Uninstall.exe Data/Dat/ico.ico Data/Text/RUS/text.dat; do
  [ -f "$installed/$f" ] || fail "not installed: $f"
done
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Poker Table/Poker Table.lnk" ] ||
  fail "no Start-menu shortcut"
touch "$work/before-run"
sleep 1

user="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/poker-table"
played=0
xvfb-run -a -s "-screen 0 1280x1024x24" sh "$(dirname "$0")/PlayInstalledPackage.sh" "$installed/poker.exe" "$user" \
  "$linux" "$work" || played=$?
cp "$work"/*.xwd "$pictures"/ 2> /dev/null || true
[ "$played" -eq 0 ] || fail "the play did not end well"

[ -f "$user/options.ini" ] || fail "no options.ini in $user"
grep -q '^language = rus$' "$user/settings.ini" || fail "the Russian interface language was not taken: $(cat "$user/settings.ini")"
name=$(printf '\320\242\320\265\321\201\321\202')  # the name typed, in UTF-8
[ -f "$user/Data/Profiles/list.dat" ] || fail "no profile list"
[ -f "$user/Data/Profiles/$name.sav" ] || fail "no profile file under the name's letters: $(ls "$user/Data/Profiles")"
history=$(ls "$user/Data/HandHistory/"HH*"$name"*.txt 2> /dev/null | head -n 1)
[ -n "$history" ] || fail "no hand history under the name's letters: $(ls "$user/Data/HandHistory" 2> /dev/null)"
grep -q '^PokerStars Hand #' "$history" || fail "the hand history holds no hand"
! grep -q "$(printf '\r')" "$history" || fail "the hand history has CR line ends"
! grep -q "$(printf '\r')" "$user/settings.ini" || fail "settings.ini has CR line ends"
changed=$(find "$installed" -newer "$work/before-run")
[ -z "$changed" ] || fail "the program wrote into its installation: $changed"

# The uninstaller leaves the player's files.
# It runs as a copy of itself from the temporary folder: the end of every Wine process is awaited.
$wine "$installed/Uninstall.exe" /S || fail "the uninstaller failed"
/usr/lib/wine/wineserver -w
[ ! -e "$installed/poker.exe" ] || fail "the uninstaller left the program"
[ -f "$user/Data/Profiles/$name.sav" ] || fail "the uninstaller took the profile"
echo "windows package test: passed"
