#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/storage/regular_file.h"

namespace engine {

// The system calls PosixFileStore makes, each with the POSIX call's meaning, result and errno.
// The real ones are used in the game; a test puts a stand-in file system underneath instead, one
// that loses whatever was not flushed when the power goes, to prove every flush the store makes
// is one it needs.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;

  // The calls of this process.
  static SystemCalls& real();

  virtual int open(const std::string& path, int flags, mode_t mode);
  virtual ssize_t write(int fd, const void* data, std::size_t size);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int unlink(const std::string& path);
  virtual int mkdir(const std::string& path, mode_t mode);
  virtual int stat(const std::string& path, struct stat& info);
  // The names in a folder (without "." and ".."); empty when it cannot be listed.
  virtual std::vector<std::string> folderEntries(const std::string& folder);
  // A bounded read of a regular file (see readRegularFile).
  virtual FileRead readFile(const std::string& path, std::size_t maxBytes, std::string& out);
};

}  // namespace engine
