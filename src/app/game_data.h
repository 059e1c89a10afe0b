#pragma once

#include "platform/assets/asset_loader.h"

namespace app {

// Where this game's pictures, sounds and fonts live: build/assets beside the binary in a build
// tree, <prefix>/share/icecream-stall once installed (the name comes from the build, which uses it
// for the install rules too).
engine::DataLayout gameDataLayout();

// The typeface the game ships in assets/fonts (Quicksand, OFL), with Debian's package as a
// fallback copy.
engine::FontFamily gameFontFamily();

}  // namespace app
