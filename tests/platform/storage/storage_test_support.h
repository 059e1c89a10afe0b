#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "support/temp_folder.h"

namespace engine::storage_test {

using ::TempFolder;

// A log that stays off stderr and remembers each line with its level.
struct RecordedLog {
  RecordedLog() {
    log.setStderrEnabled(false);
    log.addSink([this](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
  }
  int count(LogLevel level) const {
    int n = 0;
    for (const auto& entry : lines) n += entry.first == level ? 1 : 0;
    return n;
  }
  std::string text() const {
    std::string all;
    for (const auto& entry : lines)
      all.append(Log::levelName(entry.first)).append(": ").append(entry.second) += '\n';
    return all;
  }

  Log log;
  std::vector<std::pair<LogLevel, std::string>> lines;
};

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Permission checks do not apply to root, so tests that rely on them skip there.
inline bool permissionsAreEnforced() {
  return geteuid() != 0;
}

}  // namespace engine::storage_test
