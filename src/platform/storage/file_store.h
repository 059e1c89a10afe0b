#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/storage/system_calls.h"

namespace engine {

// The few file operations the settings store needs. Kept this small on purpose: a browser build
// backs it with the browser's storage instead of a file system, and tests swap in failing copies.
// Paths are plain strings; a backend without folders may treat them as keys.
class FileStore {
 public:
  virtual ~FileStore() = default;

  // The whole file, or only its first `maxBytes` bytes when it is longer (so a huge file cannot
  // exhaust memory). nullopt, with the reason in `error`, when it cannot be read.
  virtual std::optional<std::string> read(const std::string& path, std::size_t maxBytes,
                                          std::string& error) = 0;
  // Replaces the file so that a crash at any moment leaves either the old or the new bytes, and
  // returns only once the new bytes are on disk. false, with the reason in `error`, on failure.
  virtual bool writeAtomic(const std::string& path, std::string_view bytes, std::string& error) = 0;
  virtual bool exists(const std::string& path) = 0;
  // Moves a file (used to keep a damaged file aside for inspection).
  virtual bool rename(const std::string& from, const std::string& to, std::string& error) = 0;
  // Creates the folder and any missing parents; true when it exists afterwards.
  virtual bool makeDirectories(const std::string& path, std::string& error) = 0;
};

// Files on a POSIX file system. Each write makes a new temporary file next to the target, named
// `<file>.tmp-<process>-<count>` and created exclusively without following links, so nothing
// planted under a temporary name is ever written through. The first write to a file in a run
// removes the temporary files that crashed writes left behind (one writer per file is assumed).
inline constexpr std::string_view kTemporaryInfix = ".tmp-";

class PosixFileStore final : public FileStore {
 public:
  explicit PosixFileStore(SystemCalls& calls = SystemCalls::real()) : calls_(calls) {}

  std::optional<std::string> read(const std::string& path, std::size_t maxBytes, std::string& error) override;
  bool writeAtomic(const std::string& path, std::string_view bytes, std::string& error) override;
  bool exists(const std::string& path) override;
  bool rename(const std::string& from, const std::string& to, std::string& error) override;
  bool makeDirectories(const std::string& path, std::string& error) override;

 private:
  SystemCalls& calls_;
  std::set<std::string> cleanedPaths_;  // files whose stale temporaries are gone this run
};

}  // namespace engine
