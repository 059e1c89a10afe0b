#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ (clang, ASan + UBSan) and runs each for SECONDS
# (default 60). Usage: scripts/fuzz.sh [SECONDS] [TARGET...]; targets: settings_format script_line.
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
[ ${#targets[@]} -eq 0 ] && targets=(settings_format script_line)

./scripts/setup.sh
build_dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DICECREAM_FUZZ=ON -DICECREAM_WERROR=ON >/dev/null
ninja -C "$build_dir" -j 6 >/dev/null

# Settings files are a few hundred bytes and script lines a few dozen; longer inputs only slow
# the search down. One input taking seconds is a hang and counts as a failure.
declare -A max_len=([settings_format]=4096 [script_line]=256)

failed=0
for target in "${targets[@]}"; do
  binary=$build_dir/fuzz/fuzz_$target
  if [ ! -x "$binary" ] || [ ! -d "fuzz/corpus/$target" ]; then
    echo "fuzz: no target '$target' (known: settings_format script_line)" >&2
    exit 2
  fi
  corpus=$build_dir/corpus/$target
  artifacts=$build_dir/artifacts/$target
  log=$build_dir/logs/$target.log
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  echo "fuzz: $target for ${seconds}s"
  if "$binary" -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=10 \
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
