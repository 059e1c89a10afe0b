#!/usr/bin/env bash
# The game for phone browsers, from the same code as the desktop game.
#   ./scripts/web.sh build         installs what it needs (as root), builds the wasm libraries into a
#                                  reused prefix (see scripts/web/libs.sh), the game, and the site in
#                                  build-web/site/
#   ./scripts/web.sh serve [PORT] [ADDRESS]   serves the site (default 8080 on 127.0.0.1; give
#                                  0.0.0.0 to reach it from a phone on the same network)
#   ./scripts/web.sh test          the touch test in headless Chromium (screenshots in build-web/shots)
#   ./scripts/web.sh bench [RUNS [OTHER_SITE...]]   download sizes and load times, as in
#                                  docs/performance.md; other sites are timed in turn with this one
#   ./scripts/web.sh profile       where the first frame's time goes, by function (a build of its
#                                  own in build-web/profile, names kept)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=${ICECREAM_WEB_BUILD:-$root/build-web}
cache=${ICECREAM_WEB_CACHE:-$HOME/.cache/icecream-web}
export ICECREAM_WEB_CACHE=$cache
# Each recipe of the libraries (scripts/web/libs.sh and its seeds) has a prefix of its own, so that
# worktrees on an older and a newer recipe never rebuild over each other's libraries.
recipe=$(cat scripts/web/libs.sh scripts/web/checks/*.cmake | sha256sum | cut -c1-12)
prefix=${ICECREAM_WEB_PREFIX:-$cache/prefix-$recipe}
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

# The game's own code is compiled for size. The link step optimises the whole wasm once more and
# is given -Os, not -Oz: at -Oz emscripten's final pass made the libraries' inner loops several
# times slower (the menu's background took 600 ms to rasterise instead of 130) for 4 KB less.
build_game() { # build-folder [extra link flags]
  local sounds
  sounds=$(native_sounds)
  # CMake remembers where it found each library: a folder configured against another prefix (an
  # older recipe) would go on linking that one's, so its configuration starts afresh.
  if [ -f "$1/CMakeCache.txt" ] &&
    grep -E "^[A-Za-z0-9_]+_DIR:PATH=$cache/" "$1/CMakeCache.txt" | grep -qv "=$prefix/"; then
    rm -f "$1/CMakeCache.txt"
  fi
  emcmake cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DICECREAM_WERROR=ON \
    -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL="-Os ${2:-}" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DICECREAM_NATIVE_SOUNDS="$sounds" >/dev/null
  ninja -C "$1" -j "$jobs"
}

case "${1:-}" in
  build)
    ./scripts/web/setup.sh
    ./scripts/web/libs.sh
    build_game "$out/game"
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
    exec ./scripts/web/bench.sh "$out/site" "${@:2}"
    ;;
  profile)
    # The same build with function names kept, and where its first frame's time goes.
    ./scripts/web/setup.sh
    ./scripts/web/libs.sh
    build_game "$out/profile" --profiling-funcs >/dev/null
    ./scripts/web/site.sh "$out/profile" "$out/profile-site"
    exec ./scripts/web/profile.sh "$out/profile-site"
    ;;
  *)
    sed -n '2,12p' "$0" >&2
    exit 2
    ;;
esac
