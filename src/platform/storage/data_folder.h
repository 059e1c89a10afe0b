#pragma once

#include <string>
#include <string_view>

namespace engine {

// The per-user folder an application named `appFolder` keeps its settings in:
// $XDG_DATA_HOME/APP, else ~/.local/share/APP.
std::string defaultDataFolder(std::string_view appFolder);

// The rule behind defaultDataFolder, apart from the environment so it can be checked with any
// values. nullptr means "not set". A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
std::string dataFolderFor(const char* xdgDataHome, const char* home, std::string_view appFolder);

}  // namespace engine
