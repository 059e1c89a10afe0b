#include "platform/storage/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string describeFailure(std::string_view what, const std::string& path, int errorNumber) {
  return std::string(what) + " '" + path + "': " + std::strerror(errorNumber);
}

std::string parentFolder(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Owns a descriptor so that every early return closes it.
class Descriptor {
 public:
  Descriptor(SystemCalls& calls, int fd) : calls_(calls), fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) calls_.close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Some file systems report a failed write only when the file is closed, so that result counts.
  bool closeChecked() {
    const int result = calls_.close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  SystemCalls& calls_;
  int fd_;
};

int openRetrying(SystemCalls& calls, const std::string& path, int flags, mode_t mode = 0) {
  int fd = -1;
  do {
    fd = calls.open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool writeAll(SystemCalls& calls, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = calls.write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool syncRetrying(SystemCalls& calls, int fd) {
  while (calls.fsync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// A rename or a new entry is only safe from a power cut once the folder holding it is synced.
bool syncFolder(SystemCalls& calls, const std::string& folder, std::string& error) {
  Descriptor fd(calls, openRetrying(calls, folder, O_RDONLY | O_DIRECTORY));
  if (!fd.valid()) {
    error = describeFailure("cannot open the folder", folder, errno);
    return false;
  }
  // A few file systems cannot sync folders at all; there is nothing more to do on those.
  if (!syncRetrying(calls, fd.get()) && errno != EINVAL && errno != ENOTSUP) {
    error = describeFailure("cannot flush the folder", folder, errno);
    return false;
  }
  return true;
}

bool writeDurably(SystemCalls& calls, const std::string& path, std::string_view bytes, std::string& error) {
  // A new file of our own or nothing: never through a link planted under the name, never into a
  // file that is already there.
  Descriptor fd(calls, openRetrying(calls, path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644));
  if (!fd.valid()) {
    error = describeFailure("cannot create", path, errno);
    return false;
  }
  if (!writeAll(calls, fd.get(), bytes) || !syncRetrying(calls, fd.get()) || !fd.closeChecked()) {
    error = describeFailure("cannot write", path, errno);
    return false;
  }
  return true;
}

std::string fileName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Names no other write uses: this process's id and a count of its writes.
std::string temporaryNameFor(const std::string& path) {
  static std::atomic<unsigned long> writes{0};
  return path + std::string(kTemporaryInfix) + std::to_string(::getpid()) + "-" + std::to_string(++writes);
}

// Temporary files of writes that a crash stopped (older builds used one fixed name); only the link or file
// itself goes, never what a link points to.
void removeStaleTemporaries(SystemCalls& calls, const std::string& path) {
  const std::string prefix = fileName(path) + std::string(kTemporaryInfix);
  const std::string olderBuildsName = fileName(path) + ".tmp";
  const std::string folder = parentFolder(path);
  for (const std::string& name : calls.folderEntries(folder))
    if (name.starts_with(prefix) || name == olderBuildsName) calls.unlink(folder + "/" + name);
}

bool makeOneFolder(SystemCalls& calls, const std::string& folder, std::string& error) {
  if (calls.mkdir(folder, 0755) == 0) return syncFolder(calls, parentFolder(folder), error);
  const int mkdirError = errno;
  struct stat info {};
  if (mkdirError == EEXIST && calls.stat(folder, info) == 0) {
    if (S_ISDIR(info.st_mode)) return true;
    error = "'" + folder + "' exists but is not a folder";
    return false;
  }
  error = describeFailure("cannot create the folder", folder, mkdirError);
  return false;
}

}  // namespace

std::optional<std::string> PosixFileStore::read(const std::string& path, std::size_t maxBytes,
                                                std::string& error) {
  // A longer file gives its start; the caller tells that from a file of exactly maxBytes by asking
  // for a byte more than it accepts.
  std::string bytes;
  const FileRead outcome = calls_.readFile(path, maxBytes, bytes);
  if (outcome.ok() || outcome.result == FileReadResult::TooLarge) return bytes;
  error = outcome.problem;
  return std::nullopt;
}

bool PosixFileStore::writeAtomic(const std::string& path, std::string_view bytes, std::string& error) {
  // The new bytes go to a file next to the target (same file system, so the rename is atomic)
  // and are on disk before the rename makes them visible under the real name.
  if (cleanedPaths_.insert(path).second) removeStaleTemporaries(calls_, path);
  const std::string temporary = temporaryNameFor(path);
  if (!writeDurably(calls_, temporary, bytes, error)) {
    calls_.unlink(temporary);
    return false;
  }
  if (calls_.rename(temporary, path) != 0) {
    error = describeFailure("cannot replace", path, errno);
    calls_.unlink(temporary);
    return false;
  }
  return syncFolder(calls_, parentFolder(path), error);
}

bool PosixFileStore::exists(const std::string& path) {
  struct stat info {};
  return calls_.stat(path, info) == 0;
}

bool PosixFileStore::rename(const std::string& from, const std::string& to, std::string& error) {
  if (calls_.rename(from, to) == 0) return true;
  error = "cannot rename '" + from + "' to '" + to + "': " + std::strerror(errno);
  return false;
}

bool PosixFileStore::makeDirectories(const std::string& path, std::string& error) {
  if (path.empty()) {
    error = "the folder name is empty";
    return false;
  }
  // Each missing level is created (and made durable) from the top down, like `mkdir -p`.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    if (!makeOneFolder(calls_, path.substr(0, end), error)) return false;
    if (end == std::string::npos) return true;
  }
}

}  // namespace engine
