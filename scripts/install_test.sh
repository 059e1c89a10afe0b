#!/usr/bin/env bash
# Installs the built game into a temporary prefix, moves that prefix elsewhere (so neither the
# source tree nor the build tree is within reach of anything compiled in) and starts it headless:
# no asset may be missing, and its menu must look exactly as the build tree's binary draws it. The
# desktop entry and the AppStream file must validate. Uses the build in BUILD_DIR (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" --strip >/dev/null
mv "$work/prefix" "$work/moved"
prefix=$work/moved

menu_shot() {  # BINARY PNG
  "$1" --headless --mute --data-dir "$work/data-$(basename "$2" .png)" --screenshot "$2" --after 2 \
    2>"$work/$(basename "$2" .png).log"
}
menu_shot "$build_dir/icecream" "$work/build.png"
menu_shot "$prefix/bin/icecream" "$work/installed.png"

fail=0
if grep -E "missing asset|no sound file|font .* not found|no font found" "$work/installed.log"; then
  echo "install test: the installed game misses data (above)" >&2
  fail=1
fi
if ! cmp -s "$work/build.png" "$work/installed.png"; then
  echo "install test: the installed game's menu differs from the build tree's" >&2
  fail=1
fi
desktop-file-validate "$prefix"/share/applications/*.desktop || fail=1
appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml >"$work/appstream.log" ||
  { cat "$work/appstream.log" >&2; fail=1; }
for size in 64 128 256 512; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/com.icecreamstall.game.png" ] ||
    { echo "install test: no ${size}x${size} icon" >&2; fail=1; }
done
# Nothing may lead the installed binary back to the trees it came from.
for tree in "$PWD" "$(cd "$build_dir" && pwd)"; do
  if grep -qaF "$tree/" "$prefix/bin/icecream"; then
    echo "install test: the installed binary names $tree" >&2
    fail=1
  fi
done
man -l "$prefix/share/man/man6/icecream.6.gz" >/dev/null 2>&1 ||
  gzip -t "$prefix/share/man/man6/icecream.6.gz" || { echo "install test: no man page" >&2; fail=1; }
[ -s "$prefix/share/icecream-stall/fonts/OFL.txt" ] || { echo "install test: no font licence" >&2; fail=1; }

[ $fail -eq 0 ] && echo "install test: $(du -sh "$prefix" | cut -f1) installed, menu identical, entries valid"
exit $fail
