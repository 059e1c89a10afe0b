#!/usr/bin/env bash
# Random play for long runs: builds the game and lets the monkey play from the main menu for
# SECONDS of simulated time (default 1800) with seed SEED (default: a new one, printed so the
# round can be replayed), checking the game's rules after every frame.
# Usage: scripts/monkey.sh [SECONDS] [SEED]; BUILD_DIR picks the build folder (default build).
# Each round gets a fresh data folder; its full log is kept in build-dir/monkey/seed-SEED.log.
# Exit code 0: the round ended cleanly (its summary line is printed); 5: a rule broke (the seed,
# frame and breach are printed); anything else: the build or the options failed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-1800}
seed=${2:-$(( (RANDOM << 15) | RANDOM ))}
if ! [[ $seconds =~ ^[0-9]+([.][0-9]+)?$ ]] || [[ $seconds =~ ^0+([.]0*)?$ ]]; then
  echo "monkey: SECONDS must be a number above 0, not '$seconds'" >&2
  exit 2
fi
if ! [[ $seed =~ ^[0-9]+$ ]]; then
  echo "monkey: SEED must be a whole number, not '$seed'" >&2
  exit 2
fi

./scripts/setup.sh
build_dir=${BUILD_DIR:-build}
# Only the game itself is needed here, not the tests or benchmarks.
cmake -S . -B "$build_dir" -G Ninja -DICECREAM_WERROR=ON >/dev/null
ninja -C "$build_dir" icecream >/dev/null

logs=$build_dir/monkey
mkdir -p "$logs"
log=$logs/seed-$seed.log
rm -f "$log"
data=$(mktemp -d /tmp/icecream-monkey-XXXXXX)
trap 'rm -rf "$data"' EXIT

echo "monkey: ${seconds}s of random play, seed $seed (log: $log)"
status=0
"$build_dir/icecream" --headless --quiet --data-dir "$data" --log-file "$log" \
  --monkey "$seconds" --seed "$seed" || status=$?
if [ "$status" -eq 5 ]; then
  echo "monkey: a rule broke; replay with: scripts/monkey.sh $seconds $seed (log: $log)" >&2
fi
exit "$status"
