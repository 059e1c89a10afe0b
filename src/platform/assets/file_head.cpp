#include "platform/assets/file_head.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/storage/regular_file.h"

namespace engine {

namespace {

// The file's last `tailBytes` of `size`; fewer if it shrank since, as a changed file would read.
std::vector<unsigned char> readTail(const std::string& path, uint64_t size, size_t tailBytes) {
  std::vector<unsigned char> tail(static_cast<size_t>(std::min<uint64_t>(size, tailBytes)));
  std::ifstream file(path, std::ios::binary);
  file.seekg(static_cast<std::streamoff>(size - tail.size()));
  file.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
  tail.resize(file ? tail.size() : static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
  return tail;
}

}  // namespace

std::vector<unsigned char> tailOf(const std::vector<unsigned char>& bytes, size_t tailBytes) {
  return {bytes.end() - static_cast<std::ptrdiff_t>(std::min(bytes.size(), tailBytes)), bytes.end()};
}

std::optional<FileHead> readFileHead(const std::string& path, size_t maxBytes, std::string& problem,
                                     size_t tailBytes) {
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
  if (tailBytes > 0)
    head.tail =
        head.size == head.bytes.size() ? tailOf(head.bytes, tailBytes) : readTail(path, head.size, tailBytes);
  return head;
}

}  // namespace engine
