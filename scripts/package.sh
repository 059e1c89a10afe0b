#!/usr/bin/env bash
# Builds a stripped Release Debian package of the game with CPack: the game alone is built (no
# tests, no benchmarks), its dependencies are read off the binary (dpkg-shlibdeps) and its version
# is the project's. The package lands in BUILD_DIR/package/ (default build-release/package/) and
# its path is printed last:
#
#   ./scripts/package.sh && sudo apt-get install ./build-release/package/icecream-stall_*.deb
#
# BUILD_DIR=build reuses the main build folder (CI does, as that build is Release there).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build_dir=${BUILD_DIR:-build-release}

cmake -S . -B "$build_dir" -G Ninja -DICECREAM_WERROR=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build_dir" ${JOBS:+-j "$JOBS"} icecream icons man_page
rm -f "$build_dir"/package/*.deb
cpack --config "$build_dir/CPackConfig.cmake" -G DEB >"$build_dir/cpack.log" 2>&1 ||
  { cat "$build_dir/cpack.log" >&2; exit 1; }
deb=$(ls "$build_dir"/package/*.deb)
echo "package: $deb ($(du -k "$deb" | cut -f1) KiB)" >&2
echo "$deb"
