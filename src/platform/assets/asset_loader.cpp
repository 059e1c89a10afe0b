#include "platform/assets/asset_loader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/log/log.h"

namespace engine {

namespace {

bool isAbsolute(std::string_view path) {
  return !path.empty() && path.front() == '/';
}

std::string join(const std::string& root, std::string_view relative) {
  if (root.empty()) return std::string(relative);
  std::string out = root;
  if (out.back() != '/') out += '/';
  out += relative;
  return out;
}

constexpr const char* kSystemDejaVu = "/usr/share/fonts/truetype/dejavu/";

}  // namespace

const std::string& FontFamily::file(FontWeight weight) const {
  switch (weight) {
    case FontWeight::Regular:
      return regular;
    case FontWeight::Medium:
      return medium;
    case FontWeight::Bold:
      return bold;
  }
  return bold;
}

AssetLoader::AssetLoader(Log& log, std::vector<std::string> roots, FileReader reader)
    : log_(log), roots_(std::move(roots)), reader_(std::move(reader)) {}

std::vector<std::string> AssetLoader::standardRoots(const DataLayout& layout,
                                                    const std::string& overrideDir) {
  std::vector<std::string> roots;
  if (!overrideDir.empty()) roots.push_back(overrideDir);
  for (auto& root : dataRootsFor(executableFolder(), layout)) roots.push_back(std::move(root));
  return roots;
}

std::optional<Bytes> AssetLoader::readFromDisk(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) return std::nullopt;
  std::error_code error;
  if (std::filesystem::is_regular_file(fullPath, error)) {
    // One read of the whole file at its size, not a byte at a time.
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0);
    if (size < 0) return std::nullopt;
    Bytes bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
  }
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<LoadedFile> AssetLoader::tryRead(std::string_view relativePath) const {
  if (relativePath.empty()) return std::nullopt;
  if (isAbsolute(relativePath)) {
    std::string path(relativePath);
    if (auto bytes = reader_(path)) return LoadedFile{std::move(*bytes), path};
    return std::nullopt;
  }
  for (const auto& root : roots_) {
    std::string path = join(root, relativePath);
    if (auto bytes = reader_(path)) return LoadedFile{std::move(*bytes), path};
  }
  return std::nullopt;
}

LoadedFile AssetLoader::read(std::string_view relativePath) {
  if (auto found = tryRead(relativePath)) return std::move(*found);
  std::string key(relativePath);
  if (key.empty()) {
    warnOnce(key, "an asset was asked for with an empty path; drawing a placeholder");
    return {};
  }
  std::string searched;
  for (const auto& root : roots_) searched += (searched.empty() ? "" : ", ") + root;
  warnOnce(key, "missing asset '" + key + "' (searched " + (searched.empty() ? "no folders" : searched) +
                    "); using a placeholder");
  return {};
}

LoadedFile AssetLoader::readFont(FontWeight weight) {
  const std::string& file = fonts_.file(weight);
  if (!file.empty()) {
    // The game's own copy first, so every machine draws the same letters.
    if (auto found = tryRead("fonts/" + file)) return std::move(*found);
    if (!fonts_.systemFolder.empty())
      if (auto found = tryRead(join(fonts_.systemFolder, file))) return std::move(*found);
  }

  std::string fallback = weight == FontWeight::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  if (auto found = tryRead(kSystemDejaVu + fallback)) {
    if (!file.empty()) {
      std::string where = "fonts/";
      if (!fonts_.systemFolder.empty()) where += " or " + fonts_.systemFolder;
      std::string hint = fonts_.systemPackage.empty() ? "" : " (install " + fonts_.systemPackage + ")";
      warnOnce("font:" + file, "font " + file + " not found under " + where + hint + "; using DejaVu Sans");
    }
    return std::move(*found);
  }
  std::string missing = file.empty() ? "DejaVu Sans is missing" : "neither " + file + " nor DejaVu Sans";
  warnOnce("font:none", "no font found (" + missing + "); text will not be drawn");
  return {};
}

void AssetLoader::warnOnce(const std::string& key, const std::string& message) {
  if (!warned_.insert(key).second) return;
  log_.warning(message);
}

}  // namespace engine
