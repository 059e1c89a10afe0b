// What one setInt costs: the game saves after every delivery, so this is paid per coin.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/log/log.h"
#include "platform/storage/memory_file_store.h"
#include "platform/storage/settings_store.h"

namespace {

using engine::FileStore;

void fillWithKeys(engine::SettingsStore& store, int count) {
  for (int i = 0; i < count; ++i) store.setInt("setting." + std::to_string(i), i);
}

void runSetInt(benchmark::State& state, FileStore& files, const std::string& folder) {
  engine::Log log;
  log.setStderrEnabled(false);
  engine::SettingsStore store(files, log, folder, std::string(engine::kDefaultSettingsFormat));
  fillWithKeys(store, static_cast<int>(state.range(0)));
  int coins = 0;
  for (auto _ : state) store.setInt("coins", ++coins);
  if (store.lastWriteFailed()) state.SkipWithError("saving failed");
}

void BM_SetIntOnDisk(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "icecream-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  engine::PosixFileStore files;
  runSetInt(state, files, folder);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void BM_SetIntInMemory(benchmark::State& state) {
  // Files in memory: the figure shows the store's own work without the disk.
  engine::MemoryFileStore files;
  runSetInt(state, files, "/settings");
}

}  // namespace

// The argument is how many other keys the file holds (the game keeps a handful).
BENCHMARK(BM_SetIntOnDisk)->Arg(4)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetIntInMemory)->Arg(4)->Arg(100)->Unit(benchmark::kMicrosecond);
