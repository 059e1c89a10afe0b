#!/usr/bin/env bash
# The game for phone browsers, from the same code as the desktop game.
#   ./scripts/web.sh build         installs what it needs (as root), builds the wasm libraries into a
#                                  reused prefix (see scripts/web/libs.sh), the game, and the site in
#                                  build-web/site/
#   ./scripts/web.sh serve [PORT] [ADDRESS]   serves the site (default 8080 on 127.0.0.1; give
#                                  0.0.0.0 to reach it from a phone on the same network)
#   ./scripts/web.sh test          the touch test in headless Chromium (screenshots in build-web/shots)
#   ./scripts/web.sh bench         download sizes and load times, as in docs/performance.md
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=${ICECREAM_WEB_BUILD:-$root/build-web}
cache=${ICECREAM_WEB_CACHE:-$HOME/.cache/icecream-web}
export ICECREAM_WEB_CACHE=$cache
prefix=${ICECREAM_WEB_PREFIX:-$cache/prefix}
export ICECREAM_WEB_PREFIX=$prefix
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
jobs=${JOBS:-$(nproc)}

# The sounds come from the native generator: the desktop build's when there is one, else a small
# native build of its own that makes only the sounds.
native_sounds() {
  local native=$root/build
  if [ ! -f "$native/build.ninja" ]; then
    native=$out/native
    ./scripts/setup.sh
    cmake -S . -B "$native" -G Ninja -DICECREAM_BENCH=OFF >/dev/null
  fi
  ninja -C "$native" -j "$jobs" sounds >/dev/null
  echo "$native/assets/sounds"
}

build_game() {
  local sounds
  sounds=$(native_sounds)
  emcmake cmake -S . -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DICECREAM_WERROR=ON \
    -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL="-Oz" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DICECREAM_NATIVE_SOUNDS="$sounds" >/dev/null
  ninja -C "$out/game" -j "$jobs"
}

case "${1:-}" in
  build)
    ./scripts/web/setup.sh
    ./scripts/web/libs.sh
    build_game
    ./scripts/web/site.sh "$out/game" "$out/site"
    echo "web: the site is in $out/site (./scripts/web.sh serve)" >&2
    ;;
  serve)
    exec python3 scripts/web/serve.py "$out/site" "${2:-8080}" "${3:-127.0.0.1}"
    ;;
  test)
    exec ./scripts/web/test.sh "$out/site" "$out/shots"
    ;;
  bench)
    exec ./scripts/web/bench.sh "$out/site"
    ;;
  *)
    sed -n '2,9p' "$0" >&2
    exit 2
    ;;
esac
