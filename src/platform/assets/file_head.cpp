#include "platform/assets/file_head.h"

#include <algorithm>
#include <filesystem>

#include "platform/storage/regular_file.h"

namespace engine {

std::optional<FileHead> readFileHead(const std::string& path, size_t maxBytes, std::string& problem) {
  FileHead head;
  // A file longer than the head comes back as "too large" with its first bytes read: all a
  // header needs.
  FileRead outcome = readRegularFile(path, maxBytes, head.bytes);
  if (outcome.result == FileReadResult::Missing) return std::nullopt;
  if (!outcome.ok() && outcome.result != FileReadResult::TooLarge) {
    problem = outcome.problem;
    return std::nullopt;
  }
  std::error_code error;
  uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    problem = "cannot inspect '" + path + "': " + error.message();
    return std::nullopt;
  }
  head.size = std::max<uint64_t>(size, head.bytes.size());
  head.path = path;
  return head;
}

}  // namespace engine
