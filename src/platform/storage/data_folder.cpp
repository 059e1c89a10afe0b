#include "platform/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

std::string joined(std::string_view folder, std::string_view name) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.remove_suffix(1);
  std::string path(folder);
  if (!path.ends_with('/')) path.push_back('/');
  return path.append(name);
}

// HOME can be missing for a process started by a service manager; the password database knows.
const char* homeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr ? entry->pw_dir : nullptr;
}

}  // namespace

std::string dataFolderFor(const char* xdgDataHome, const char* home, std::string_view appFolder) {
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return joined(xdgDataHome, appFolder);
  // With no home at all, a folder next to where the game runs beats having nowhere to save.
  if (home == nullptr || *home == '\0') return std::string(appFolder);
  return joined(joined(home, ".local/share"), appFolder);
}

std::string defaultDataFolder(std::string_view appFolder) {
  return dataFolderFor(std::getenv("XDG_DATA_HOME"), homeFolder(), appFolder);
}

}  // namespace engine
