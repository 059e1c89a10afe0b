// Memory over a whole game: the skilled autoplayer plays level 1 to level 20 in this process
// (headless, not drawn, as `--headless --autoplay` runs), and the resident set is read after each
// level ends. A leak per level (objects, tweens, textures, log lines kept) shows as a rise from
// level 1 to level 20; later levels are longer and busier, so a little growth is expected, a
// steady climb is not. One iteration: the figures are counts, not times.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>

#include "game_bench_session.h"
#include "platform/time/clock.h"

namespace {

constexpr int kLastLevel = 20;
// Twenty levels with a few replays take about an hour of game time; this bounds a stuck run.
constexpr double kMostSimulatedSeconds = 20000;

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the heap holds right now, to the byte: a leak of a few objects a level shows here long
// before it moves the resident set by a page.
double heapInUseKilobytes() {
  struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

void BM_ResidentMemoryFromLevel1ToLevel20(benchmark::State& state) {
  std::map<int, double> afterLevel;      // resident MB when the level's result panel came up
  std::map<int, double> heapAfterLevel;  // heap in use, kB, at the same moment
  int levelsPlayed = 0;
  double startMb = 0;
  for (auto _ : state) {
    bench::GameBenchSession game(1);
    if (!game.ok()) {
      state.SkipWithError(game.error().c_str());
      return;
    }
    startMb = residentMegabytes();
    game.letTheComputerPlay();
    engine::Engine& e = game.engine();
    size_t rows = 0;
    while (!game.player()->finished() && e.clock().unscaledTime() < kMostSimulatedSeconds) {
      game.frame(false);
      const auto& results = game.player()->results().rows();
      if (results.size() == rows) continue;
      rows = results.size();
      afterLevel[results.back().level] = residentMegabytes();
      heapAfterLevel[results.back().level] = heapInUseKilobytes();
      if (results.back().won && results.back().level == kLastLevel) break;
    }
    levelsPlayed = static_cast<int>(rows);
  }
  state.counters["levels_played"] = levelsPlayed;
  state.counters["start_MB"] = startMb;
  for (int level : {1, 5, 10, 15, 20})
    if (afterLevel.count(level)) {
      state.counters["L" + std::to_string(level) + "_MB"] = afterLevel[level];
      state.counters["L" + std::to_string(level) + "_heap_kB"] = heapAfterLevel[level];
    }
  state.counters["peak_MB"] = peakMegabytes();
  // The whole curve, one line per level, for docs/performance.md.
  for (const auto& [level, mb] : afterLevel)
    std::fprintf(stderr, "memory: after level %2d resident %.1f MB, heap in use %.0f kB\n", level, mb,
                 heapAfterLevel[level]);
}

}  // namespace

BENCHMARK(BM_ResidentMemoryFromLevel1ToLevel20)->Iterations(1)->Unit(benchmark::kSecond);
