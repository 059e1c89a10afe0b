#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Extra arguments go to the game
# (e.g. --headless, --data-dir DIR; see ./build/icecream --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh -DICECREAM_BENCH=OFF
exec ./build/icecream "$@"
