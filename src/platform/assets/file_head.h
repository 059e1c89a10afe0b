#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The first bytes of a file and the size of the whole: enough to read a header (a sound's
// length) without reading the megabytes after it.
struct FileHead {
  std::vector<unsigned char> bytes;  // at most the bytes asked for
  uint64_t size = 0;                 // of the whole file
  std::string path;
};

// The first `maxBytes` of the regular file at `path` and its size. Nothing when it is missing, or
// when it is refused (not a regular file, unreadable: `problem` says so, as a whole read would).
// Never waits on a pipe.
std::optional<FileHead> readFileHead(const std::string& path, size_t maxBytes, std::string& problem);

}  // namespace engine
