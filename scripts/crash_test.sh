#!/usr/bin/env bash
# Kills the game (headless, autoplayed) with SIGKILL again and again on one data folder and checks
# after every kill that the settings file reads cleanly and holds every coin the log said was
# booked. The test suite runs 20 kills; this runs as many as asked:
#
#   scripts/crash_test.sh [KILLS] [SEED]     # default 200 kills, a new seed each time (printed)
#
# A failure names the round, the kill moment and the seed, so the same run can be repeated.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-200}
seed=${2:-$(( (RANDOM << 15 | RANDOM) % 999999 + 1 ))}
build_dir=${BUILD_DIR:-build}

./scripts/build.sh >/dev/null
echo "crash test: $kills kills, seed $seed (repeat with: scripts/crash_test.sh $kills $seed)"
ICECREAM_CRASH_KILLS=$kills ICECREAM_CRASH_SEED=$seed \
  "$build_dir/icecream_tests" --gtest_filter='CrashKills.*' --gtest_brief=1
