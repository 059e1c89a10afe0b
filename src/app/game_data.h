#pragma once

#include "platform/ads/ads.h"
#include "platform/assets/asset_loader.h"

namespace app {

// Where this game's pictures, sounds and fonts live: build/assets beside the binary in a build
// tree, <prefix>/share/icecream-stall once installed (the name comes from the build, which uses it
// for the install rules too).
engine::DataLayout gameDataLayout();

// The folder under the user's data folder that keeps the settings ("icecream-stall"). Stored
// settings are found by it, so it never changes.
inline constexpr const char* kUserDataFolderName = "icecream-stall";

// The first word of the settings file, naming it as this game's. Stored settings start with it,
// so it never changes.
inline constexpr const char* kSettingsFormat = "icecream-settings";

inline constexpr const char* kWindowTitle = "Ice Cream Stall";

// The pictures of the advertising stand-in, drawn in the game's own style.
engine::AdArt gameAdArt();

// The typeface the game ships in assets/fonts (Quicksand, OFL), with Debian's package as a
// fallback copy.
engine::FontFamily gameFontFamily();

}  // namespace app
