#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ (clang, ASan + UBSan) and runs each for SECONDS
# (default 60). Usage: scripts/fuzz.sh [SECONDS] [TARGET...]; targets: settings_format script_line
# picture sound command_line.
# Seeds are read from fuzz/corpus/TARGET/ and left alone; what the fuzzer finds is kept in
# build-fuzz/corpus/TARGET/ for the next run, a failing input in build-fuzz/artifacts/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz: SECONDS must be a whole number above 0, not '$seconds'" >&2
  exit 2
fi
shift $(($# > 0 ? 1 : 0))
targets=("$@")
all_targets=(settings_format script_line picture sound command_line)
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")

./scripts/setup.sh
build_dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DICECREAM_FUZZ=ON -DICECREAM_WERROR=ON >/dev/null
ninja -C "$build_dir" -j 6 >/dev/null

# Settings files are a few hundred bytes, script lines and command lines a few dozen; pictures and
# sounds need room for their headers (an OGG's are 3-4 KB). Longer inputs only slow the search
# down. One input taking seconds is a hang and counts as a failure.
declare -A max_len=([settings_format]=4096 [script_line]=256 [picture]=16384 [sound]=16384 [command_line]=512)
# SDL's WAV loader reserves the data size a header claims (up to 4 GiB) before it finds the file
# shorter and gives up; that memory is never touched, so only the limit on memory in use applies.
# SDL_image and SDL_mixer leave a few bytes behind on some broken files (a file is loaded once
# per run); those targets look for crashes, overflows and hangs, not for the libraries' leaks.
declare -A extra=([picture]=-detect_leaks=0 [sound]="-malloc_limit_mb=8192 -detect_leaks=0")
declare -A asan_options=([picture]=detect_leaks=0 [sound]=detect_leaks=0)

failed=0
for target in "${targets[@]}"; do
  binary=$build_dir/fuzz/fuzz_$target
  if [ ! -x "$binary" ] || [ ! -d "fuzz/corpus/$target" ]; then
    echo "fuzz: no target '$target' (known: ${all_targets[*]})" >&2
    exit 2
  fi
  corpus=$build_dir/corpus/$target
  artifacts=$build_dir/artifacts/$target
  log=$build_dir/logs/$target.log
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  echo "fuzz: $target for ${seconds}s"
  # shellcheck disable=SC2086 # the extra flags are words on purpose
  if ASAN_OPTIONS=${asan_options[$target]:-} "$binary" -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=10 ${extra[$target]:-} \
      -dict="fuzz/$target.dict" -artifact_prefix="$artifacts/" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    echo "fuzz: $target passed ($(grep -o 'Done [0-9]* runs' "$log" | tail -1))"
  else
    failed=1
    tail -n 40 "$log" >&2
    echo "fuzz: $target FAILED; full log in $log, input in $artifacts/" >&2
    echo "fuzz: replay with: $binary $artifacts/<file>" >&2
  fi
done
exit $failed
