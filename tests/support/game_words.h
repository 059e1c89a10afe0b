#pragma once

#include <string>

#include "language/language.h"
#include "platform/assets/asset_loader.h"
#include "platform/engine.h"
#include "platform/log/log.h"

// The game's words for tests that build scenes without a game session: the tables of the
// source tree, in `code` (English unless a test asks for another), for one engine.
inline void useGameWords(engine::Engine& engine, const std::string& code = "en") {
  static engine::Log quiet;
  quiet.setStderrEnabled(false);
  // Kept: the settings panel changes the language through the loader it was first given.
  static engine::AssetLoader assets(quiet, {ICECREAM_SOURCE_ASSETS});
  game::Language::of(engine).use(code, assets, quiet);
}
