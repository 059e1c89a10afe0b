#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/data_roots.h"
#include "platform/assets/file_head.h"
#include "platform/log/warn_once.h"

namespace engine {

class Log;

using Bytes = std::vector<unsigned char>;

enum class FontWeight { Regular, Medium, Bold };

// The game's typeface: file names looked up under fonts/ in the asset roots (where the game ships
// its own copy), then in the system's font folder. An unnamed weight falls back to the system's
// sans-serif font.
struct FontFamily {
  std::string regular;
  std::string medium;
  std::string bold;
  // Where a system package keeps the same files ("/usr/share/fonts/truetype/NAME/"), and that
  // package's name for the warning when neither copy is there.
  std::string systemFolder;
  std::string systemPackage;

  const std::string& file(FontWeight weight) const;
};

// A file found by the loader: its contents and where it came from (for messages).
struct LoadedFile {
  Bytes bytes;
  std::string path;
  bool empty() const { return bytes.empty(); }
};

// The one way the engine reads its files. A relative asset path ("art/cone_waffle.svg",
// "sounds/bell.wav") is looked up in each root in turn; the first root that has it wins. All
// reads go through the injectable reader, so a browser build can serve files from its own store.
// A missing asset is reported once per path with a warning naming it, and the caller gets an
// empty result to draw or play a placeholder instead.
class AssetLoader {
 public:
  // Whole contents of the file at a full path, or nothing when it is not there or was refused; a
  // refusal (not a regular file, over its size cap, unreadable) is described in `problem`.
  using FileReader = std::function<std::optional<Bytes>(const std::string& fullPath, std::string& problem)>;

  AssetLoader(Log& log, std::vector<std::string> roots, FileReader reader = readFromDisk);

  // The roots a game run searches: the --assets override (when given) first, then the data found
  // relative to the executable (see DataLayout).
  static std::vector<std::string> standardRoots(const DataLayout& layout,
                                                const std::string& overrideDir = {});
  // Regular files only, each kind within its cap (see sizeCapFor).
  static std::optional<Bytes> readFromDisk(const std::string& fullPath, std::string& problem);
  // The most a file of that kind may hold, by its extension: pictures, sounds and fonts get room
  // for many times what the game ships; anything else, like a language table, less.
  static std::size_t sizeCapFor(std::string_view path);

  const std::vector<std::string>& roots() const { return roots_; }
  void setRoots(std::vector<std::string> roots) { roots_ = std::move(roots); }

  // The asset's contents; empty (after one warning per path) when no root has it. An absolute
  // path is read as it is.
  LoadedFile read(std::string_view relativePath);
  // Like read, but silent about a missing file: for probing optional files. A file that is there
  // but refused is still reported once.
  std::optional<LoadedFile> tryRead(std::string_view relativePath) const;
  // Like tryRead, but only the first `maxBytes`, the last `tailBytes` and the whole file's size:
  // from disk only those bytes are read; through an injected reader the whole file is read and cut.
  std::optional<FileHead> tryReadHead(std::string_view relativePath, size_t maxBytes,
                                      size_t tailBytes = 0) const;

  // The game's font in that weight: from fonts/ in a root, else the system's copy, else DejaVu Sans
  // (with one warning when the family was named). Empty only when no font exists at all.
  LoadedFile readFont(FontWeight weight);
  void setFontFamily(FontFamily family) { fonts_ = std::move(family); }

  Log& log() const { return log_; }

 private:
  void warnOnce(const std::string& key, std::string_view message) const { warned_(log_, key, message); }
  // The full paths an asset path may be found at, in the order they are tried.
  std::vector<std::string> candidatePaths(std::string_view relativePath) const;

  Log& log_;
  std::vector<std::string> roots_;
  FileReader reader_;
  FontFamily fonts_;
  mutable WarnOnce<> warned_;  // what was said already, kept by const probes too
};

}  // namespace engine
