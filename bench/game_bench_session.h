#pragma once

// The whole game in the benchmark's own process: the session the binary would open (engine,
// scenes, headless backend), with its settings in a temporary folder, and the autoplayer at the
// controls when a benchmark wants a level played as a player would.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/autoplay/autoplayer.h"
#include "app/game_session.h"
#include "app/options.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine.h"

namespace bench {

class GameBenchSession {
 public:
  // Starts in the gameplay scene at this level, as `--headless --scene 2 --level N` would.
  explicit GameBenchSession(int level, uint64_t seed = 7) {
    std::string pattern = (std::filesystem::temp_directory_path() / "icecream-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    options_.headless = true;
    options_.quiet = true;
    options_.dataDir = folder_;
    options_.scene = 2;
    options_.level = level;
    options_.seed = seed;
    app::SessionResult opened = app::openSession(options_);
    error_ = opened.error;
    session_ = std::move(opened.session);
    if (!session_) return;
    app::startFirstScene(*session_->engine, options_);
    headless_ = dynamic_cast<engine::HeadlessBackend*>(session_->backend.get());
  }
  ~GameBenchSession() {
    player_.reset();
    session_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  GameBenchSession(const GameBenchSession&) = delete;
  GameBenchSession& operator=(const GameBenchSession&) = delete;

  bool ok() const { return session_ && headless_; }
  const std::string& error() const { return error_; }
  engine::Engine& engine() { return *session_->engine; }
  engine::AssetLoader& assets() { return session_->engine->assets(); }
  engine::HeadlessBackend& backend() { return *headless_; }

  // The skilled autoplayer takes over from the next frame on.
  void letTheComputerPlay() {
    app::autoplay::Autoplayer::Setup setup;
    setup.style = app::autoplay::skilledStyle();
    setup.seed = *options_.seed;
    setup.startLevel = *options_.level;
    player_ = std::make_unique<app::autoplay::Autoplayer>(engine(), playerOutput_, setup);
    player_->start();
  }
  const app::autoplay::Autoplayer* player() const { return player_.get(); }

  // One frame as the binary runs it: the player looks, the engine steps; drawn on request.
  void frame(bool draw) {
    if (player_) player_->beforeFrame();
    session_->frame();
    if (player_) player_->afterFrame();
    if (draw) headless_->drawFrame(engine());
  }
  float frameSeconds() const { return session_->fixedStep; }

 private:
  std::string folder_;
  app::Options options_;
  std::unique_ptr<app::GameSession> session_;
  engine::HeadlessBackend* headless_ = nullptr;
  std::string error_;
  std::ostringstream playerOutput_;  // the results table; benchmarks print their own figures
  std::unique_ptr<app::autoplay::Autoplayer> player_;
};

}  // namespace bench
