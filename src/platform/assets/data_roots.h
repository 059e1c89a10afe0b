#pragma once

#include <string>
#include <vector>

namespace engine {

// Where a game keeps its read-only data relative to its own executable, so that a build tree, an
// installed copy and a prefix copied elsewhere all find it without any path of the build machine
// compiled in. The game names the folders; the engine only knows the two shapes.
struct DataLayout {
  // The folder beside the executable in a build tree ("build/icecream" next to "build/assets").
  std::string besideExecutable = "assets";
  // The folder under <prefix>/share/ once installed, with the executable in <prefix>/bin/.
  std::string installedName;
};

// The folder holding the running executable, ending in '/'; empty when the system cannot say.
std::string executableFolder();

// The data folders for an executable living in `executableDir`: the one beside it first, then
// ../share/<installedName>/. Only folders that exist are given; when neither does, both are, so a
// missing-asset warning names where the game looked.
std::vector<std::string> dataRootsFor(const std::string& executableDir, const DataLayout& layout);

}  // namespace engine
