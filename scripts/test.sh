#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short fuzz run of the readers.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs=$(nproc)
./scripts/check_format.sh
./scripts/check_layers.py
# Every committed picture is what its generator in tools/art writes (under a second), and the
# check itself still names each kind of damage (a second or two).
./scripts/check_art.py
python3 tests/tools/check_art_test.py

# Release, as the package ships it, so the install test and the Debian package below reuse this
# build instead of compiling the game a third time.
./scripts/build.sh -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build --output-on-failure -j "$jobs"
# A longer crash run than the suite's 20 kills, on a fixed seed so CI runs repeat
# (scripts/crash_test.sh KILLS without a seed picks a new one and prints it).
./scripts/crash_test.sh 100 261223
# The installed game, moved away from both trees, and the .deb installed, started and removed.
./scripts/install_test.sh
BUILD_DIR=build ./scripts/deb_test.sh

BUILD_DIR=build-sanitize ./scripts/build.sh -DICECREAM_SANITIZE=ON -DICECREAM_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# Random play from the main menu with the game's rules checked every frame; exit code 5 means a
# rule broke. Rules have broken only after 35k to 78k frames, so six seeds play ten simulated
# minutes (36k frames) each in the release build, two at a time, and the slower sanitizer build
# plays two seeds for three minutes side by side. scripts/monkey.sh replays a seed; its --long
# form plays for hours.
san_env=(ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
BUILD_DIR=build MONKEY_PREBUILT=1 MONKEY_JOBS=2 ./scripts/monkey.sh 600 1 2 3 4 5 6
env "${san_env[@]}" BUILD_DIR=build-sanitize MONKEY_PREBUILT=1 MONKEY_JOBS=2 ./scripts/monkey.sh 180 1 2

# A short fuzz run (20 s each) of the readers of settings files, script lines, pictures, sounds and
# the command line in build-fuzz/ (clang); scripts/fuzz.sh runs longer.
./scripts/fuzz.sh 20

# The browser build and its touch test in headless Chromium, after the native tests. The wasm
# libraries are built once into ~/.cache/icecream-web and reused while their recipe is unchanged.
./scripts/web.sh build
./scripts/web.sh test
