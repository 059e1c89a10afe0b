#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $BUILD_DIR), passing extra CMake
# options through. $TARGETS names what to build (default: everything, tests and benchmarks too).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DICECREAM_WERROR=ON "$@" >/dev/null
# shellcheck disable=SC2086  # a list of target names
ninja -C "$build_dir" ${TARGETS:-}
