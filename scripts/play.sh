#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Extra arguments go to the game
# (e.g. --headless, --data-dir DIR; see ./build/icecream --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
# Only the game (with its pictures, fonts and sounds): a player waits for no tests or benchmarks.
TARGETS=icecream ./scripts/build.sh -DCMAKE_BUILD_TYPE=Release
exec ./build/icecream "$@"
