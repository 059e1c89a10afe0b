/*
 * Reads a regular file into a string or a byte vector, bounded in size. Both overloads of
 * readRegularFile share readInto, which opens the path, checks the type on the open descriptor,
 * reads up to the cap and then probes for one byte more. The outcome and its message travel back
 * in a FileRead, while the bytes go straight into the caller's buffer.
 */
#include "platform/storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// Closes the descriptor on every return from readInto. Copying is barred because two owners would
// close the same descriptor twice.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

FileRead failure(FileReadResult result, std::string problem) {
  return FileRead{result, std::move(problem)};
}

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

template <typename Buffer>
FileRead readInto(const std::string& path, std::size_t maxBytes, Buffer& out) {
  out.clear();
  int fd = -1;
  // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come; regular files
  // read the same either way.
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // Saved at once, since building the message may change errno.
    const int why = errno;
    const bool missing = why == ENOENT || why == ENOTDIR;
    return failure(missing ? FileReadResult::Missing : FileReadResult::Failed,
                   "cannot open '" + path + "': " + std::strerror(why));
  }
  OpenFile file(fd);
  struct stat info {};
  // Asking the descriptor rather than the path means the file checked is the file read, even if
  // the name is replaced meanwhile.
  if (::fstat(fd, &info) != 0)
    return failure(FileReadResult::Failed, "cannot inspect '" + path + "': " + std::strerror(errno));
  if (!S_ISREG(info.st_mode))
    return failure(FileReadResult::NotRegular,
                   "'" + path + "' is " + kindOf(info.st_mode) + ", not a regular file, so it was not read");

  // One read at the size the file claims, then until the end or the cap: a file that grows while
  // it is read still stops at the cap.
  const std::size_t claimed = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
  constexpr std::size_t kChunk = 64 * 1024;
  while (out.size() < maxBytes) {
    const std::size_t before = out.size();
    // With a cap of 1 MiB, a file claiming 200000 bytes is asked for 200001 in one go; once those
    // 200000 are in, the next request is a 64 KiB chunk, which returns 0 and ends the loop.
    const std::size_t expectedRest = claimed > before ? claimed - before + 1 : kChunk;
    const std::size_t wanted = std::min(maxBytes - before, std::max(kChunk, expectedRest));
    out.resize(before + wanted);
    const ssize_t got = ::read(fd, out.data() + before, wanted);
    if (got < 0) {
      // Drops the unfilled tail, so a retry continues at the right offset and a failure leaves
      // only bytes really read.
      out.resize(before);
      if (errno == EINTR) continue;
      return failure(FileReadResult::Failed, "cannot read '" + path + "': " + std::strerror(errno));
    }
    out.resize(before + static_cast<std::size_t>(got));
    if (got == 0) return FileRead{FileReadResult::Read, {}};
  }
  // At the cap: only a byte more tells a file of exactly the cap from a longer one.
  char probe = 0;
  // A cap of 0 skips the loop and comes straight here, so an empty file still counts as Read.
  ssize_t more = 0;
  do {
    more = ::read(fd, &probe, 1);
  } while (more < 0 && errno == EINTR);
  if (more == 0) return FileRead{FileReadResult::Read, {}};
  // A file that grew during the read may have claimed a size within the cap, which would
  // contradict the message, so it is left out then.
  const std::string actual = claimed > maxBytes ? " (it has " + describeSize(claimed) + ")" : "";
  return failure(FileReadResult::TooLarge,
                 "'" + path + "' is larger than " + describeSize(maxBytes) + actual);
}

}  // namespace

FileRead readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out) {
  return readInto(path, maxBytes, out);
}

FileRead readRegularFile(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& out) {
  return readInto(path, maxBytes, out);
}

std::string describeSize(std::size_t bytes) {
  constexpr std::size_t kKiB = 1024;
  constexpr std::size_t kMiB = kKiB * 1024;
  constexpr std::size_t kGiB = kMiB * 1024;
  char text[32];
  // The largest unit that fits is used, with three significant digits: 1536 gives "1.5 KiB".
  if (bytes >= kGiB)
    std::snprintf(text, sizeof text, "%.3g GiB", static_cast<double>(bytes) / kGiB);
  else if (bytes >= kMiB)
    std::snprintf(text, sizeof text, "%.3g MiB", static_cast<double>(bytes) / kMiB);
  else if (bytes >= kKiB)
    std::snprintf(text, sizeof text, "%.3g KiB", static_cast<double>(bytes) / kKiB);
  else
    std::snprintf(text, sizeof text, "%zu bytes", bytes);
  return text;
}

}  // namespace engine
