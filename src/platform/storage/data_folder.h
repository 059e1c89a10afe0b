#pragma once

#include <string>

namespace engine {

// The per-user folder the game keeps its settings in when no `--data-dir` is given:
// $XDG_DATA_HOME/icecream-stall, else ~/.local/share/icecream-stall.
std::string defaultDataFolder();

// The rule behind defaultDataFolder, apart from the environment so it can be checked with any
// values. nullptr means "not set". A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
std::string dataFolderFor(const char* xdgDataHome, const char* home);

}  // namespace engine
