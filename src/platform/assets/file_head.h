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
  // The last bytes of the file, when asked for (an Ogg stream's length is on its last page).
  std::vector<unsigned char> tail;
};

// The first `maxBytes` of the regular file at `path`, its last `tailBytes` and its size. Nothing
// when it is missing, or when it is refused (not a regular file, unreadable: `problem` says so, as
// a whole read would). Never waits on a pipe.
std::optional<FileHead> readFileHead(const std::string& path, size_t maxBytes, std::string& problem,
                                     size_t tailBytes = 0);
// The last `tailBytes` of `bytes`: the tail of a file read whole.
std::vector<unsigned char> tailOf(const std::vector<unsigned char>& bytes, size_t tailBytes);

}  // namespace engine
