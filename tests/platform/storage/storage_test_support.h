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

namespace engine::storage_test {

// A fresh folder per test, removed afterwards, so tests never see each other's files.
class TempFolder {
 public:
  TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/icecream-storage-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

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
