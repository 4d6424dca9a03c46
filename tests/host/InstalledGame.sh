#!/usr/bin/env bash
# Installs the game, moves the installed tree, and starts it from another folder with no display: it must reach the
# game scene on its installed content alone, and save and quit cleanly on SIGTERM.
# Usage: InstalledGame.sh CMAKE BUILD_FOLDER
set -euo pipefail
cmake=$1
build=$2
most_seconds=120

work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$1" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
prefix=$work/moved
for file in bin/stickleback share/applications/stickleback.desktop share/icons/hicolor/scalable/apps/stickleback.svg \
    share/stickleback/licences/{Stickleback,Artwork,Fredoka}.txt share/stickleback/catalogue.json; do
    [[ -s $prefix/$file ]] || fail "$file is not installed"
done
! command -v desktop-file-validate >/dev/null || desktop-file-validate "$prefix/share/applications/stickleback.desktop"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$prefix/bin/stickleback" --help | grep -q -- --data || fail "--help does not list the options"

# Under the sanitizers, the desktop's libraries keep blocks past being unloaded, where no suppression can name them.
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen "$prefix/bin/stickleback" --data "$work/data" --size 270x480 2>"$work/log" &
game=$!
# The stand-in journals the game scene's arrival.
for ((waited = 0; waited < most_seconds * 10; waited++)); do
    ! grep -qs '"call":"trackApplicationLoaded"' "$work/data/journal.jsonl" || break
    kill -0 "$game" 2>/dev/null || fail "the game stopped before its game scene: $(<"$work/log")"
    sleep 0.1
done
kill -TERM "$game"
wait "$game" || fail "the game did not quit cleanly: $(<"$work/log")"
grep -q '"call":"trackApplicationLoaded"' "$work/data/journal.jsonl" || fail "no game scene in $most_seconds s"
grep -q 'q3.storage.bufferedCore' "$work/data/preferences.json" || fail "the game quit without its save"
