#!/usr/bin/env bash
# Random play: the monkey plays from the main menu for SECONDS of simulated time per round,
# checking the game's rules after every frame, one round per SEED, several rounds at a time.
#
# Usage: scripts/monkey.sh [SECONDS] [SEED...]
#        scripts/monkey.sh --long
#   SECONDS  simulated time per round (default 1800)
#   SEED     one round each (default: one round with a new seed, printed so it can be replayed)
#   --long   the long form, for hunting rare faults by hand: 3 simulated hours (10800 s) on each
#            of the seeds that once broke a rule (1009, 5016) and on four new ones. Rules have
#            broken only after 35k to 78k frames (10 to 22 simulated minutes), which CI's shorter
#            rounds may not reach. A 3-hour round (648k frames) takes about 15 s of CPU in the
#            default build and several times that under the sanitizers (BUILD_DIR=build-sanitize).
# Environment: BUILD_DIR picks the build folder (default build); MONKEY_JOBS how many rounds run
# at once (default: the number of cores); MONKEY_PREBUILT=1 plays the binary already in BUILD_DIR
# without setting up or building (the test command does that); ASAN_OPTIONS and UBSAN_OPTIONS
# reach the game as they are.
# Each round gets a fresh data folder; its full log is kept in BUILD_DIR/monkey/seed-SEED.log.
# Exit code 0: every round ended cleanly (each prints its summary line); 5: a rule broke in at
# least one round (the seed, frame and breach are printed, with the command that replays it);
# anything else: the build, the options or a round failed otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--long" ]; then
  [ $# -eq 1 ] || { echo "monkey: --long takes no other arguments" >&2; exit 2; }
  set -- 10800 1009 5016 $(( (RANDOM << 15) | RANDOM )) $(( (RANDOM << 15) | RANDOM )) \
    $(( (RANDOM << 15) | RANDOM )) $(( (RANDOM << 15) | RANDOM ))
fi
seconds=${1:-1800}
shift $(($# > 0 ? 1 : 0))
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=($(( (RANDOM << 15) | RANDOM )))
if ! [[ $seconds =~ ^[0-9]+([.][0-9]+)?$ ]] || [[ $seconds =~ ^0+([.]0*)?$ ]]; then
  echo "monkey: SECONDS must be a number above 0, not '$seconds'" >&2
  exit 2
fi
for seed in "${seeds[@]}"; do
  if ! [[ $seed =~ ^[0-9]+$ ]]; then
    echo "monkey: SEED must be a whole number, not '$seed'" >&2
    exit 2
  fi
done
jobs=${MONKEY_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "monkey: MONKEY_JOBS must be a whole number above 0, not '$jobs'" >&2
  exit 2
fi

build_dir=${BUILD_DIR:-build}
if [ "${MONKEY_PREBUILT:-0}" != 1 ]; then
  ./scripts/setup.sh
  # Only the game itself is needed here, not the tests or benchmarks.
  cmake -S . -B "$build_dir" -G Ninja -DICECREAM_WERROR=ON >/dev/null
  ninja -C "$build_dir" icecream >/dev/null
fi
binary=$build_dir/icecream
[ -x "$binary" ] || { echo "monkey: no game at $binary" >&2; exit 2; }

logs=$build_dir/monkey
mkdir -p "$logs"
data_root=$(mktemp -d /tmp/icecream-monkey-XXXXXX)
trap 'rm -rf "$data_root"' EXIT

# One round; its exit code is kept in a file beside its log, as rounds end in any order.
play_round() {
  local seed=$1 log=$logs/seed-$1.log status=0
  rm -f "$log" "$log.status"
  mkdir -p "$data_root/$seed"
  "$binary" --headless --quiet --data-dir "$data_root/$seed" --log-file "$log" \
    --monkey "$seconds" --seed "$seed" || status=$?
  echo "$status" >"$log.status"
}

echo "monkey: ${seconds}s of random play on seed(s) ${seeds[*]}, $jobs at a time (logs: $logs/)"
for seed in "${seeds[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  play_round "$seed" &
done
wait

result=0
for seed in "${seeds[@]}"; do
  status=$(cat "$logs/seed-$seed.log.status" 2>/dev/null || echo 1)
  if [ "$status" -eq 5 ]; then
    echo "monkey: a rule broke on seed $seed; replay with: scripts/monkey.sh $seconds $seed (log: $logs/seed-$seed.log)" >&2
    result=5
  elif [ "$status" -ne 0 ]; then
    echo "monkey: the round on seed $seed failed with exit code $status (log: $logs/seed-$seed.log)" >&2
    [ "$result" -eq 5 ] || result=$status
  fi
done
exit "$result"
