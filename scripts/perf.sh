#!/usr/bin/env bash
# Measures what docs/performance.md reports: start-up of the binary, simulation speed, the cost of
# the busiest frame against bare SDL, and memory over a whole 20-level game. Every figure is a
# median of several runs or a ratio within one run; nothing here passes or fails.
#
#   scripts/perf.sh [all|machine|startup|simulation|frame|memory]    (default: all)
#
# RUNS (default 11) sets how many times each start-up case runs; BUILD_DIR the build folder
# (default build-release, configured as a Release build). Pin it to two cores for steadier
# figures: taskset -c 2,3 scripts/perf.sh
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
runs=${RUNS:-11}
build_dir=${BUILD_DIR:-build-release}
bin=$build_dir/icecream
bench=$build_dir/icecream_bench
minimal=$build_dir/icecream_minimal_sdl
first_present=$build_dir/libicecream_first_present.so
tmp=$(mktemp -d)
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$tmp"' EXIT

BUILD_DIR=$build_dir ./scripts/build.sh -DCMAKE_BUILD_TYPE=Release >/dev/null

want() { [[ $what == all || $what == "$1" ]]; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Wall time of one run in milliseconds (with a decimal), whatever its exit code.
wall_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.1f\n", ns / 1e6 }'
}

# Median wall time of a command over $runs runs, each with a fresh data folder (a first start).
median_ms() {
  for _ in $(seq "$runs"); do
    rm -rf "$tmp/data"
    wall_ms "$@"
  done | median
}

# One X server under Xvfb for the window figures, gone at exit; false when there is no Xvfb.
start_xvfb() {
  command -v Xvfb >/dev/null || return 1
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.05
  done
  [ -s "$tmp/display" ] || return 1
  DISPLAY=:$(cat "$tmp/display")
  export DISPLAY
}

# A game in a window from its start to its first picture (its first SDL_RenderPresent returned),
# in ms: bench/first_present is preloaded, notes the time and ends the game there.
first_picture_ms() {
  local start
  rm -rf "$tmp/data" "$tmp/present"
  start=$(date +%s%N)
  ICECREAM_FIRST_PRESENT=$tmp/present LD_PRELOAD=$first_present "$@" --data-dir "$tmp/data" >/dev/null 2>&1 || true
  if [ -s "$tmp/present" ]; then
    awk -v s="$start" -v e="$(cat "$tmp/present")" 'BEGIN { printf "%.1f\n", (e - s) / 1e6 }'
  fi
}

if want machine; then
  echo "== machine"
  grep -m1 'model name' /proc/cpuinfo | sed 's/.*: /cpu: /'
  echo "cores: $(nproc), memory: $(free -g | awk '/Mem:/ { print $2 " GiB" }')"
  echo "system: $(. /etc/os-release && echo "$PRETTY_NAME"), kernel $(uname -r)"
  type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build_dir/CMakeCache.txt")
  echo "compiler: $(c++ --version | head -1), build type: ${type:-RelWithDebInfo (the default)}"
  echo "SDL: $(sdl2-config --version 2>/dev/null || echo unknown)"
  echo "load average now: $(cut -d' ' -f1-3 /proc/loadavg)"
fi

if want startup; then
  echo "== start-up against the minimal SDL2 program (bench/minimal_sdl: one SVG at 1200x800, one TTF,"
  echo "   one frame, its PNG), the two run in turn $runs times; medians (ms) and their ratio"
  for _ in $(seq "$runs"); do
    rm -rf "$tmp/data"
    echo "game $(wall_ms "$bin" --headless --quiet --data-dir "$tmp/data" --screenshot "$tmp/shot.png" --after 0)"
    echo "minimal $(wall_ms "$minimal" assets/art/menu_bg.svg assets/fonts/Quicksand-Bold.ttf "$tmp/minimal.png")"
  done >"$tmp/startup.txt"
  game=$(awk '$1 == "game" { print $2 }' "$tmp/startup.txt" | median)
  least=$(awk '$1 == "minimal" { print $2 }' "$tmp/startup.txt" | median)
  awk -v g="$game" -v m="$least" 'BEGIN { printf "first drawn menu + PNG: %s ms, minimal SDL2 program: %s ms, ratio %.2f\n", g, m, g / m }'
  echo "== start-up, median of $runs runs (ms)"
  common=(--headless --quiet --data-dir "$tmp/data")
  echo "process only (--version):                 $(median_ms "$bin" --version)"
  echo "main menu built, one frame, not drawn:    $(median_ms "$bin" "${common[@]}" --max-seconds 0.0167)"
  echo "main menu, first frame drawn + PNG (--screenshot x.png --after 0): $(median_ms "$bin" "${common[@]}" --screenshot "$tmp/shot.png" --after 0)"
  # The PNG alone: a second and third shot of the same, already drawn, frame.
  printf 'frames 1\nshot %s/a.png\n' "$tmp" >"$tmp/one.txt"
  printf 'frames 1\nshot %s/a.png\nshot %s/b.png\nshot %s/c.png\n' "$tmp" "$tmp" "$tmp" >"$tmp/three.txt"
  one=$(median_ms "$bin" "${common[@]}" --script "$tmp/one.txt")
  three=$(median_ms "$bin" "${common[@]}" --script "$tmp/three.txt")
  echo "one more drawn frame + PNG, caches warm:  $(awk -v a="$one" -v b="$three" 'BEGIN { printf "%.1f\n", (b - a) / 2 }')"
  echo "== a window under Xvfb (OpenGL on llvmpipe), start to the first picture, median of $runs runs (ms)"
  if start_xvfb; then
    # No sound card here: the first case is a machine without one, the second (SDL's dummy driver)
    # one whose device opens. Either way the device now opens after the first picture.
    own=$(for _ in $(seq "$runs"); do first_picture_ms "$bin"; done | median)
    dummy=$(for _ in $(seq "$runs"); do SDL_AUDIODRIVER=dummy first_picture_ms "$bin"; done | median)
    echo "the machine's own sound (none here):       $own"
    echo "SDL's dummy sound driver (a device opens): $dummy"
  else
    echo "(no Xvfb: apt-get install xvfb)"
  fi
fi

if want simulation; then
  echo "== simulation speed: a level autoplayed, simulated seconds per wall second (sim_per_wall) and per CPU second (sim_per_cpu)"
  "$bench" --benchmark_filter='BM_LevelSimulatedSecondsPerWallSecond' 2>/dev/null | grep -E '^BM_'
  # The game saves durably (an atomic write with two fsyncs) at every booked coin and level end,
  # some 200 times in 20 levels; on a busy disk those waits can outweigh the simulation. So the
  # binary runs twice: with its data folder on the disk, as a player's game, and in memory
  # (/dev/shm), which leaves the simulation itself.
  autoplay_binary() {  # FOLDER LABEL
    rm -rf "$1/data"
    local start end summary played cpu
    start=$(date +%s%N)
    summary=$(/usr/bin/time -f '%U %S' -o "$tmp/cpu.txt" "$bin" --headless --quiet --autoplay --data-dir "$1/data" | tail -1)
    end=$(date +%s%N)
    rm -rf "$1/data"
    echo "$summary"
    played=$(sed -n 's/.*, \([0-9]*\) s of play.*/\1/p' <<<"$summary")
    cpu=$(awk '{ print $1 + $2 }' "$tmp/cpu.txt")
    # On a shared machine the wall clock also counts waiting for a core; the CPU time does not.
    awk -v s="$played" -v ns=$((end - start)) -v cpu="$cpu" -v label="$2" 'BEGIN { printf "%s: %d s of play in %.1f s wall: %.0f simulated seconds per wall second; %.1f s CPU: %.0f per CPU second\n", label, s, ns / 1e9, s / (ns / 1e9), cpu, s / cpu }'
  }
  echo "-- the binary: all 20 levels autoplayed headless, from the main menu"
  autoplay_binary "$tmp" "data folder on the disk"
  if [ -d /dev/shm ] && memory=$(mktemp -d -p /dev/shm 2>/dev/null); then
    autoplay_binary "$memory" "data folder in memory"
    rm -rf "$memory"
  fi
fi

if want frame; then
  echo "== busiest frame: Renderer against bare SDL copies of the same textures (ratio), and the engine step"
  "$bench" --benchmark_filter='BM_BusiestFrame(RendererToBareSdl|Step)' 2>/dev/null | grep -E '^BM_'
  echo "-- the same frame in a window through the window's renderer, CPU time of the drawing thread"
  if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" --benchmark_filter='BM_BusiestFrameInAWindow' 2>/dev/null |
      grep -E '^BM_'
  else
    echo "(no xvfb-run: apt-get install xvfb)"
  fi
  echo "-- the synthetic scene of bench/render_bench.cpp, for comparison"
  "$bench" --benchmark_filter='BM_FrameRatioRendererToBareSdl' 2>/dev/null | grep -E '^BM_'
fi

if want memory; then
  echo "== memory: resident set and heap in use after each level, levels 1 to 20 in one process"
  "$bench" --benchmark_filter='BM_ResidentMemoryFromLevel1ToLevel20' 2>&1 | grep -E '^memory:|^BM_'
  echo "-- the binary: peak resident set of the whole 20-level autoplayed game (/usr/bin/time -v)"
  rm -rf "$tmp/data"
  /usr/bin/time -v "$bin" --headless --quiet --autoplay --data-dir "$tmp/data" 2>&1 >/dev/null |
    grep -E 'Maximum resident|Elapsed'
  echo "-- the binary: peak resident set of one second in level 1, 5, 10 and 20"
  for level in 1 5 10 20; do
    rm -rf "$tmp/data"
    # The time bound ends the run with exit code 4, as it should.
    { /usr/bin/time -f "level $level: %M kB" "$bin" --headless --quiet --autoplay --data-dir "$tmp/data" \
      --scene 2 --level "$level" --max-seconds 1 2>&1 >/dev/null || true; } | grep ' kB$' 
  done
  if command -v heaptrack >/dev/null && command -v heaptrack_print >/dev/null; then
    echo "-- heaptrack over the whole 20-level game: peak heap, allocations, leaks at exit"
    rm -rf "$tmp/data"
    heaptrack -o "$tmp/heap" "$bin" --headless --quiet --autoplay --data-dir "$tmp/data" >/dev/null 2>&1 || true
    heaptrack_print -f "$tmp/heap.zst" 2>/dev/null |
      grep -E '^(calls to allocation|temporary memory allocations|peak heap memory|total memory leaked)'
  fi
fi
