#include "platform/assets/file_head.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace engine {

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

int openForReading(const std::string& path) {
  int fd = -1;
  // Non-blocking, so that a pipe under an asset's name cannot hold the open; a regular file
  // reads the same either way.
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

std::optional<FileHead> readFileHead(const std::string& path, size_t maxBytes) {
  Descriptor file{openForReading(path)};
  if (file.fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return std::nullopt;
  FileHead head;
  head.path = path;
  head.size = static_cast<uint64_t>(info.st_size);
  head.bytes.resize(static_cast<size_t>(std::min<uint64_t>(head.size, maxBytes)));
  size_t got = 0;
  while (got < head.bytes.size()) {
    ssize_t n = ::read(file.fd, head.bytes.data() + got, head.bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;  // shrank since the stat: what is there is the head
    got += static_cast<size_t>(n);
  }
  head.bytes.resize(got);
  return head;
}

}  // namespace engine
