#!/bin/sh
# Installs the build into a temporary prefix and plays the installed program as a player would:
# started from its desktop entry's Exec line with PATH=/usr/bin:/bin under a virtual X server and
# an English locale, it starts with the install's data (its window icon is read from the prefix),
# a profile is typed into the first-start dialog, and the settings (the locale's language among
# them) and the profile must then be under $XDG_DATA_HOME/poker-table, with nothing written into
# the prefix. The desktop entry and the manual page must name the prefix's own paths.
# Usage: InstallTest.sh <build folder>
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/poker-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
export XDG_DATA_HOME="$work/xdg" HOME="$work/home"
mkdir -p "$HOME"
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=C.UTF-8

fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$work/install.log"
program=$prefix/bin/poker-table
[ -x "$program" ] || fail "no program at $program"
for f in share/poker-table/Data/Dat/ico.ico share/poker-table/Data/Text/ENG/text.dat \
         share/applications/io.github.pokertable.PokerTable.desktop \
         share/metainfo/io.github.pokertable.PokerTable.metainfo.xml \
         share/icons/hicolor/48x48/apps/poker-table.png share/man/man6/poker-table.6.gz; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ ! -e "$prefix/share/poker-table/Data/Profiles" ] || fail "the build's profiles were installed"

# The desktop entry starts the prefix's program by its full path; the manual page names the
# prefix's data folder and holds no placeholder.
entry=$prefix/share/applications/io.github.pokertable.PokerTable.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
exec_program=$(sh "$here/DesktopExec.sh" "$entry") || fail "the desktop entry's Exec line"
[ "$exec_program" = "$program" ] || fail "Exec starts $exec_program, not $program"
MANWIDTH=100 man -l "$prefix/share/man/man6/poker-table.6.gz" > "$work/man.txt" 2> "$work/man.err" ||
  fail "the manual page does not render: $(cat "$work/man.err")"
! grep -q '@' "$work/man.txt" || fail "a placeholder in the manual page: $(grep '@' "$work/man.txt")"
grep -q "$prefix/share/poker-table/Data" "$work/man.txt" || fail "the manual page does not name the data folder"
grep -q 'EXIT STATUS' "$work/man.txt" && grep -q '^ *4 *Another copy' "$work/man.txt" || fail "exit status 4 not in the manual page"

# The command line of the installed program.
"$program" --version | grep -q '^poker-table [0-9]' || fail "--version"
"$program" --help | grep -q -- '--fullscreen' || fail "--help"
code=0
"$program" --language fr 2> "$work/err" || code=$?
[ "$code" -eq 2 ] || fail "a bad value ended with $code, not 2"
grep -q "bad language 'fr'" "$work/err" && grep -q '^Usage:' "$work/err" || fail "no message and usage for a bad value"
# Without a video driver that can make a GL context the start fails with code 2, and its line on
# standard error names the program as it was started.
code=0
XDG_DATA_HOME="$work/xdg-norender" SDL_VIDEODRIVER=dummy "$program" 2> "$work/err" || code=$?
[ "$code" -eq 2 ] || fail "a start without rendering ended with $code, not 2"
grep -q "^poker-table: ERROR! Can't init render" "$work/err" || fail "standard error: $(cat "$work/err")"

# Without a folder of the user's to write in (here a home folder that cannot be made) the installed
# game says so and ends with code 5, and writes nothing into the prefix, which it could write to.
touch "$work/before-no-home"
sleep 1
code=0
env -u DISPLAY -u XDG_DATA_HOME HOME=/proc/no-home "$program" --language eng > /dev/null 2> "$work/no-home-err" || code=$?
[ "$code" -eq 5 ] || fail "without a home folder the program ended with $code, not 5"
grep -q "no folder of yours" "$work/no-home-err" || fail "without a home folder nothing said so: $(cat "$work/no-home-err")"
changed=$(find "$prefix" -newer "$work/before-no-home")
[ -z "$changed" ] || fail "without a home folder the program wrote into the prefix: $changed"

touch "$work/before-run"
sleep 1  # the prefix check below compares modification times
(cd "$work" && xvfb-run -a -s "-screen 0 1280x1024x24" sh "$here/PlayInstalled.sh" "$exec_program" "$work")

user=$XDG_DATA_HOME/poker-table
[ -f "$user/options.ini" ] || fail "no options.ini in $user"
grep -q '^language = eng$' "$user/settings.ini" || fail "the English locale's language was not kept in settings.ini"
[ -f "$user/Data/Profiles/list.dat" ] || fail "no profile list in $user/Data/Profiles"
[ -f "$user/Data/Profiles/Ann.sav" ] || fail "no profile file in $user/Data/Profiles"
changed=$(find "$prefix" -newer "$work/before-run")
[ -z "$changed" ] || fail "the program wrote into the prefix: $changed"
[ ! -e "$work/options.ini" ] && [ ! -e "$work/Data" ] || fail "the program wrote into the working directory"
echo "install test: passed"
