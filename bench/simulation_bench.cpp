// How fast the game runs: one whole level played by the skilled autoplayer, from the level's
// start to its result panel, in simulated seconds per wall second. Without drawing (what
// headless tests and scripted runs pay) and with the software renderer drawing every frame into
// the headless surface (what a screenshot of every frame would cost). Each figure is a ratio
// within its own run, so a loaded machine moves both sides alike.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>

#include "game_bench_session.h"
#include "platform/time/clock.h"

namespace {

// A level is far shorter than this; a player that never reaches the panel stops here.
constexpr double kMostSimulatedSeconds = 900;

// CPU seconds of the whole process: on a shared machine the wall clock also counts the time the
// process waited for a core.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct LevelRun {
  double simulated = 0;  // seconds
  double wall = 0;       // seconds
  double cpu = 0;        // seconds
  long frames = 0;
  bool ended = false;  // the result panel came up
};

LevelRun playOneLevel(int level, bool draw) {
  bench::GameBenchSession game(level);
  LevelRun run;
  if (!game.ok()) return run;
  game.letTheComputerPlay();
  engine::Engine& e = game.engine();
  const double startedAt = e.clock().unscaledTime();
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = cpuSeconds();
  while (e.clock().unscaledTime() - startedAt < kMostSimulatedSeconds) {
    game.frame(draw);
    ++run.frames;
    if (!game.player()->results().rows().empty()) {
      run.ended = true;
      break;
    }
  }
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  run.cpu = cpuSeconds() - cpuStart;
  run.simulated = e.clock().unscaledTime() - startedAt;
  return run;
}

// Arguments: the level, and 1 to draw every frame.
void BM_LevelSimulatedSecondsPerWallSecond(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const bool draw = state.range(1) != 0;
  LevelRun total;
  for (auto _ : state) {
    LevelRun run = playOneLevel(level, draw);
    if (!run.ended) {
      state.SkipWithError("the autoplayer did not finish the level");
      return;
    }
    total.simulated += run.simulated;
    total.wall += run.wall;
    total.cpu += run.cpu;
    total.frames += run.frames;
  }
  state.counters["sim_per_wall"] = total.wall > 0 ? total.simulated / total.wall : 0;
  state.counters["sim_per_cpu"] = total.cpu > 0 ? total.simulated / total.cpu : 0;
  state.counters["level_sim_s"] = total.simulated / static_cast<double>(state.iterations());
  state.counters["frame_us"] = total.frames > 0 ? total.wall * 1e6 / static_cast<double>(total.frames) : 0;
}

}  // namespace

// Headless without drawing, early, middle and last level.
BENCHMARK(BM_LevelSimulatedSecondsPerWallSecond)
    ->ArgNames({"level", "draw"})
    ->Args({1, 0})
    ->Args({10, 0})
    ->Args({20, 0})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
// Drawn every frame: one level 1 takes about a minute, so once.
BENCHMARK(BM_LevelSimulatedSecondsPerWallSecond)
    ->ArgNames({"level", "draw"})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
