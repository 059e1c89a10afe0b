/*
 * Hands each call to the global POSIX function of the same name and keeps no state of its own, so
 * one shared object can serve the whole process. Nothing is retried or logged here: callers see
 * short writes and interrupted calls as they happen. The leading :: matters, since without it a
 * call such as open would find the member again and recurse.
 */
#include "platform/storage/system_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

SystemCalls& SystemCalls::real() {
  static SystemCalls calls;
  return calls;
}

int SystemCalls::open(const std::string& path, int flags, mode_t mode) {
  return ::open(path.c_str(), flags, mode);
}

// The result may be less than size, so a caller that needs every byte written must continue with
// the rest.
ssize_t SystemCalls::write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

int SystemCalls::fsync(int fd) {
  return ::fsync(fd);
}

int SystemCalls::close(int fd) {
  return ::close(fd);
}

int SystemCalls::rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str());
}

int SystemCalls::unlink(const std::string& path) {
  return ::unlink(path.c_str());
}

int SystemCalls::mkdir(const std::string& path, mode_t mode) {
  return ::mkdir(path.c_str(), mode);
}

int SystemCalls::stat(const std::string& path, struct stat& info) {
  return ::stat(path.c_str(), &info);
}

std::vector<std::string> SystemCalls::folderEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    // Copied because the next readdir may overwrite the entry. Names come in the folder's own
    // order, not sorted.
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

FileRead SystemCalls::readFile(const std::string& path, std::size_t maxBytes, std::string& out) {
  return readRegularFile(path, maxBytes, out);
}

}  // namespace engine
