#!/bin/sh
# Installs the build into a temporary prefix and plays the installed program as a player would:
# under a virtual X server it starts with the install's data (its window icon is read from the
# prefix), a profile is typed into the first-start dialog, and the settings and the profile must
# then be under $XDG_DATA_HOME/poker-table, with nothing written into the prefix.
# Usage: InstallTest.sh <build folder>
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/poker-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
export XDG_DATA_HOME="$work/xdg" HOME="$work/home"
mkdir -p "$HOME"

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

# The command line of the installed program.
"$program" --version | grep -q '^poker-table [0-9]' || fail "--version"
"$program" --help | grep -q -- '--fullscreen' || fail "--help"
code=0
"$program" --language fr 2> "$work/err" || code=$?
[ "$code" -eq 2 ] || fail "a bad value ended with $code, not 2"
grep -q "bad language 'fr'" "$work/err" && grep -q '^Usage:' "$work/err" || fail "no message and usage for a bad value"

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
(cd "$work" && xvfb-run -a -s "-screen 0 1280x1024x24" sh "$here/PlayInstalled.sh" "$program" "$work")

user=$XDG_DATA_HOME/poker-table
[ -f "$user/options.ini" ] || fail "no options.ini in $user"
[ -f "$user/Data/Profiles/list.dat" ] || fail "no profile list in $user/Data/Profiles"
[ -f "$user/Data/Profiles/Ann.sav" ] || fail "no profile file in $user/Data/Profiles"
changed=$(find "$prefix" -newer "$work/before-run")
[ -z "$changed" ] || fail "the program wrote into the prefix: $changed"
[ ! -e "$work/options.ini" ] && [ ! -e "$work/Data" ] || fail "the program wrote into the working directory"
echo "install test: passed"
