#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_data.h"
#include "customers/customer_manager.h"
#include "menus/selection_scene.h"
#include "platform/ads/ads.h"
#include "platform/engine.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"
#include "presentation/camer_movement.h"
#include "scenes/game_scenes.h"
#include "state/game_manager.h"
#include "state/player_choices.h"
#include "support/game_words.h"

namespace gametest {

// The whole game on a headless engine, driven as a player would: taps on what is on screen,
// keys, and time passing. Process-wide values start afresh for each test, as for a new run.
class GameScenario : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<std::vector<std::string>> logLines = std::make_shared<std::vector<std::string>>();
  // When set before start(), the settings store of the next engine writes through it.
  std::shared_ptr<engine::FileStore> fileStore;

  GameScenario() { start(); }

  // A new engine on `dataFolder` (empty: settings in memory only), as a restart of the game: the
  // game state starts fresh with it, and it speaks the stored language as the game does (English
  // when none is stored; a test's system locale must not change what it sees).
  void start(const std::string& dataFolder = {}) {
    engine.reset();
    engine::EngineSetup setup;
    setup.dataFolder = dataFolder;
    setup.files = fileStore;
    setup.settingsFormat = app::kSettingsFormat;
    engine = std::make_unique<engine::Engine>(setup);
    engine->log().setStderrEnabled(false);
    auto lines = logLines;
    engine->log().addSink([lines](engine::LogLevel, std::string_view line) { lines->emplace_back(line); });
    std::string language = game::storedLanguage(settings());
    useGameWords(*engine, language.empty() ? "en" : language);
    game::registerGameScenes(engine->world());
  }

  engine::World& world() { return engine->world(); }
  engine::SettingsStore& settings() { return engine->settings(); }
  engine::Ads& ads() { return engine->ads(); }
  game::GameManager& gm() { return game::GameManager::Instance(*engine); }

  void load(int scene) {
    world().loadSceneNow(scene);
    step();  // created hooks ran while building; first frames run on the frame after
    step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->step(kFrame);
  }
  void wait(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f)); }

  engine::GameObject* find(std::string_view name) { return world().find(name); }
  bool shown(std::string_view name) { return find(name) != nullptr; }

  // Presses and releases on the centre of a shown object, in one frame, as a finger would.
  bool tap(std::string_view name) {
    engine::GameObject* o = find(name);
    if (!o) return false;
    std::optional<engine::Vec2> at = engine->ui().screenPointOf(*o);
    if (!at) return false;
    engine->input().feedPointerDown(*at);
    engine->input().feedPointerUp(*at);
    step();
    return true;
  }
  void pressKey(engine::Key key) {
    engine->input().feedKeyDown(key);
    engine->input().feedKeyUp(key);
    step();
  }
  // The interstitial takes every press while it shows; the player closes it first.
  void closeAdvert() {
    ads().closeInterstitial("tap");
    step();
  }

  engine::Button* button(std::string_view name) {
    engine::GameObject* o = find(name);
    return o ? o->get<engine::Button>() : nullptr;
  }
  bool pressable(std::string_view name) {
    engine::Button* b = button(name);
    return b && b->interactable && b->enabled();
  }

  // The first live component of type T in the world.
  template <class T>
  T* first() {
    for (engine::GameObject* o : world().allObjects())
      if (T* t = o->get<T>(); t && !o->isTemplate()) return t;
    return nullptr;
  }

  int count(std::string_view line) const {
    int n = 0;
    for (const std::string& l : *logLines) n += l == line ? 1 : 0;
    return n;
  }
  int adCalls(std::string_view prefix) const {
    int n = 0;
    for (const std::string& c : engine->ads().calls()) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
};

}  // namespace gametest
