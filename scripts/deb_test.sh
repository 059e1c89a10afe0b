#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh, reusing BUILD_DIR), installs it with apt-get as a
# player would, starts the installed game headless from /usr/bin, and removes the package again.
# Needs root (CI runs as root); elsewhere it says so and only builds the package.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(./scripts/package.sh | tail -1)
echo "deb test: $(basename "$deb"): $(du -k "$deb" | cut -f1) KiB; depends on: $(dpkg-deb -f "$deb" Depends)"
# The game opens SDL_mixer itself when it wants a sound device, so the package has to name it.
dpkg-deb -f "$deb" Depends | grep -q libsdl2-mixer ||
  { echo "deb test: the package does not depend on SDL_mixer, which the game opens for sound" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ]; then
  echo "deb test: not root, so the package is built but not installed" >&2
  exit 0
fi
if dpkg-query -W -f='${Status}' icecream-stall 2>/dev/null | grep -q "install ok installed"; then
  # On a developer's machine that is their own copy of the game: keep it. A CI machine has no
  # player; a copy there is left from a run that was stopped half-way, so it goes.
  if [ "${CI:-}" != true ]; then
    echo "deb test: icecream-stall is installed here already; not touching it (package built only)" >&2
    exit 0
  fi
  echo "deb test: removing an icecream-stall left by an earlier run" >&2
  DEBIAN_FRONTEND=noninteractive apt-get remove -y icecream-stall >/dev/null
fi

work=$(mktemp -d)
cleanup() {
  DEBIAN_FRONTEND=noninteractive apt-get remove -y icecream-stall >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y "$(realpath "$deb")" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; exit 1; }
desktop=/usr/share/applications/com.icecreamstall.game.desktop
[ -f "$desktop" ] || { echo "deb test: no menu entry at $desktop" >&2; exit 1; }
# The menu entry starts the command it names, found on PATH.
command=$(sed -n 's/^Exec=//p' "$desktop")
binary=$(command -v "$command")
[ "$binary" = /usr/bin/icecream ] || { echo "deb test: '$command' is '$binary', not /usr/bin/icecream" >&2; exit 1; }
"$binary" --headless --mute --data-dir "$work/data" --screenshot "$work/menu.png" --after 2 2>"$work/run.log"
if grep -E "missing asset|no sound file|font .* not found|no font found" "$work/run.log"; then
  echo "deb test: the installed game misses data (above)" >&2
  exit 1
fi
[ -s "$work/menu.png" ] || { echo "deb test: the installed game wrote no screenshot" >&2; exit 1; }

DEBIAN_FRONTEND=noninteractive apt-get remove -y icecream-stall >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; exit 1; }
[ ! -e /usr/bin/icecream ] && [ ! -e /usr/share/icecream-stall ] ||
  { echo "deb test: files left behind after removal" >&2; exit 1; }
echo "deb test: installed, started from the menu entry's command, removed"
