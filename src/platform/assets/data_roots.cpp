#include "platform/assets/data_roots.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace engine {

namespace {

std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  return folder;
}

bool isFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

}  // namespace

std::string executableFolder() {
  // SDL reads /proc/self/exe on Linux, so a symlink such as /usr/games/icecream resolves to the
  // real binary and its data, and it works before SDL_Init.
  char* base = SDL_GetBasePath();
  if (base == nullptr) return {};
  std::string folder(base);
  SDL_free(base);
  return withSlash(std::move(folder));
}

std::vector<std::string> dataRootsFor(const std::string& executableDir, const DataLayout& layout) {
  std::vector<std::string> candidates;
  std::string base = withSlash(executableDir);
  if (!layout.besideExecutable.empty()) candidates.push_back(base + layout.besideExecutable);
  // Without a known executable folder only the relative build-tree folder is left to try.
  if (!base.empty() && !layout.installedName.empty()) {
    std::filesystem::path shared = std::filesystem::path(base).parent_path().parent_path() / "share";
    candidates.push_back((shared / layout.installedName).string());
  }
  std::vector<std::string> found;
  for (const auto& c : candidates)
    if (isFolder(c)) found.push_back(c);
  return found.empty() ? candidates : found;
}

}  // namespace engine
