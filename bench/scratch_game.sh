# Sourced by the measuring scripts: a game folder of its own in $work (removed on exit), holding a
# copy of $program and links to the build's data but no profiles, so a run starts fresh and leaves
# the build's own profiles alone.
data="$(dirname "$program")/Data"
[ -d "$data" ] || data="$here/build/Data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Data"
for entry in "$data"/*; do
  [ "$(basename "$entry")" = Profiles ] || ln -s "$entry" "$work/Data/"
done
cp "$program" "$work/poker"
