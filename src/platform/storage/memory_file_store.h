/*
 * Keeps whole files as strings in one map keyed by the exact path text, which the file operations
 * share. There are no folders here, so makeDirectories succeeds without recording anything and a
 * write needs no folder made first.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/storage/file_store.h"

namespace engine {

// Files kept in memory: for runs without a data folder (tests, benchmarks) so that nothing
// touches the player's real settings.
class MemoryFileStore final : public FileStore {
 public:
  std::optional<std::string> read(const std::string& path, std::size_t maxBytes,
                                  std::string& error) override {
    auto it = files_.find(path);
    if (it == files_.end()) {
      error = "no such file";
      return std::nullopt;
    }
    // substr clamps the count: 5 stored bytes give 3 under a cap of 3, and all 5 under a cap of 9.
    return it->second.substr(0, maxBytes);
  }
  bool writeAtomic(const std::string& path, std::string_view bytes, std::string&) override {
    files_[path] = std::string(bytes);
    return true;
  }
  bool exists(const std::string& path) override { return files_.count(path) != 0; }
  bool rename(const std::string& from, const std::string& to, std::string& error) override {
    auto it = files_.find(from);
    if (it == files_.end()) {
      error = "no such file";
      return false;
    }
    // Replaces a file already stored under `to`.
    files_[to] = it->second;
    files_.erase(from);
    return true;
  }
  bool makeDirectories(const std::string&, std::string&) override { return true; }

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace engine
