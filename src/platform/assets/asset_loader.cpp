/*
 * Finds asset files by trying a list of root folders in order and reading through a replaceable
 * reader function. Reads go through tryRead, which reports refused files and moves on; read adds
 * the warning for a missing asset, and readFont chains several lookups until one font is found.
 * tryReadHead follows the same search but fetches only the ends of a file when the disk reader is
 * in use. Failures come back as empty results, with each warning keyed so that it is logged once.
 */
#include "platform/assets/asset_loader.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/storage/regular_file.h"

namespace engine {

namespace {

bool isAbsolute(std::string_view path) {
  return !path.empty() && path.front() == '/';
}

// An empty root leaves the path as it is, which also makes the back() call below valid. A slash is
// added only when the root lacks one.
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
  // Pushed after the override, since the order of the list is the order of the search.
  for (auto& root : dataRootsFor(executableFolder(), layout)) roots.push_back(std::move(root));
  return roots;
}

std::size_t AssetLoader::sizeCapFor(std::string_view path) {
  constexpr std::size_t kMiB = 1024 * 1024;
  // The extension keeps its dot and is compared case-sensitively, so "a.png" may hold 32 MiB but
  // "a.PNG" falls to the 4 MiB of everything else.
  const auto dot = path.find_last_of('.');
  const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : path.substr(dot);
  if (extension == ".svg" || extension == ".png") return 32 * kMiB;
  if (extension == ".wav" || extension == ".ogg") return 128 * kMiB;
  if (extension == ".ttf" || extension == ".otf" || extension == ".ttc") return 64 * kMiB;
  return 4 * kMiB;
}

std::optional<Bytes> AssetLoader::readFromDisk(const std::string& fullPath, std::string& problem) {
  Bytes bytes;
  const FileRead outcome = readRegularFile(fullPath, sizeCapFor(fullPath), bytes);
  if (outcome.ok()) return bytes;
  // A missing file leaves the problem empty, which is how tryRead tells a silent miss from a
  // refusal it must report.
  if (outcome.result != FileReadResult::Missing) problem = outcome.problem;
  return std::nullopt;
}

std::vector<std::string> AssetLoader::candidatePaths(std::string_view relativePath) const {
  std::vector<std::string> paths;
  // An absolute path is the sole candidate; the roots play no part.
  if (isAbsolute(relativePath))
    paths.emplace_back(relativePath);
  else
    for (const auto& root : roots_) paths.push_back(join(root, relativePath));
  return paths;
}

std::optional<LoadedFile> AssetLoader::tryRead(std::string_view relativePath) const {
  if (relativePath.empty()) return std::nullopt;
  // The list lives as long as the loop, so the path that succeeds can be moved into the result.
  // After a failure it is still whole for the warning.
  for (auto& path : candidatePaths(relativePath)) {
    std::string problem;
    if (auto bytes = reader_(path, problem)) return LoadedFile{std::move(*bytes), std::move(path)};
    // A refused file counts as missing, so a later root or the placeholder takes its place.
    if (!problem.empty()) warnOnce("refused:" + path, problem + "; skipped it");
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

// Tries the family's file under the roots, then in the system folder, then DejaVu Sans. Each step
// uses tryRead, so a miss on the way stays silent and only the final outcome is reported.
LoadedFile AssetLoader::readFont(FontWeight weight) {
  const std::string& file = fonts_.file(weight);
  if (!file.empty()) {
    // The game's own copy first, so every machine draws the same letters.
    if (auto found = tryRead("fonts/" + file)) return std::move(*found);
    if (!fonts_.systemFolder.empty())
      if (auto found = tryRead(join(fonts_.systemFolder, file))) return std::move(*found);
  }

  // Only Bold has its own fallback file; Medium shares the regular one.
  std::string fallback = weight == FontWeight::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  if (auto found = tryRead(kSystemDejaVu + fallback)) {
    // The fallback is mentioned only when the family named a file for this weight; with no name,
    // DejaVu Sans is the expected result.
    if (!file.empty()) {
      std::string where = "fonts/";
      if (!fonts_.systemFolder.empty()) where += " or " + fonts_.systemFolder;
      std::string hint = fonts_.systemPackage.empty() ? "" : " (install " + fonts_.systemPackage + ")";
      warnOnce("font:" + file, "font " + file + " not found under " + where + hint + "; using DejaVu Sans");
    }
    return std::move(*found);
  }
  std::string missing = file.empty() ? "DejaVu Sans is missing" : "neither " + file + " nor DejaVu Sans";
  // One fixed key for all weights, so a machine without fonts gets this warning once, not once per
  // weight.
  warnOnce("font:none", "no font found (" + missing + "); text will not be drawn");
  return {};
}

std::optional<FileHead> AssetLoader::tryReadHead(std::string_view relativePath, size_t maxBytes,
                                                 size_t tailBytes) const {
  if (relativePath.empty()) return std::nullopt;
  // target() gives a pointer only if the reader holds a plain function of this type; comparing it
  // then shows whether that function is readFromDisk itself. Any other reader must go through
  // tryRead.
  auto* reader = reader_.target<decltype(&readFromDisk)>();
  if (reader != nullptr && *reader == &readFromDisk) {
    for (auto& path : candidatePaths(relativePath)) {
      std::string problem;
      // Reads just the two ends, yet the head reports the full size, so the cap can still be
      // checked: a 33 MiB .png sets the problem and the search goes on to the next root.
      auto head = readFileHead(path, maxBytes, problem, tailBytes);
      // Refused as a whole read would refuse it, so a header never says yes to a file that
      // playing it would not take.
      if (head && head->size > sizeCapFor(path))
        problem = "'" + path + "' is larger than " + describeSize(sizeCapFor(path)) + " (it has " +
                  describeSize(head->size) + ")";
      else if (head)
        return head;
      if (!problem.empty()) warnOnce("refused:" + path, problem + "; skipped it");
    }
    return std::nullopt;
  }
  // An injected reader gives whole files: the head is the start of one.
  auto file = tryRead(relativePath);
  if (!file) return std::nullopt;
  // The size starts at 0 and is filled in from the moved bytes on the next line, before they are
  // cut.
  FileHead head{std::move(file->bytes), 0, std::move(file->path)};
  head.size = head.bytes.size();
  // The tail must be taken before the resize, which drops the end of the file. A file shorter than
  // maxBytes keeps its length, since min never lets the resize grow it.
  if (tailBytes > 0) head.tail = tailOf(head.bytes, tailBytes);
  head.bytes.resize(std::min(head.bytes.size(), maxBytes));
  return head;
}

}  // namespace engine
