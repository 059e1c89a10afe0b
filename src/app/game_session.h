#pragma once

#include <memory>
#include <string>

#include "app/options.h"
#include "platform/app_services/app_services.h"
#include "platform/assets/asset_loader.h"
#include "platform/backend/backend.h"
#include "platform/engine.h"
#include "platform/storage/file_store.h"

namespace app {

// One run of the game: the engine with the game's scenes registered and its asset loader set to
// the game's data, and the backend chosen by the options. Made by openSession; the loops in
// run.cpp drive it.
struct GameSession {
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::Backend> backend;
  float fixedStep = 1.0f / 60.0f;

  // One frame: events in, one engine step, the picture out.
  bool frame();
};

struct SessionResult {
  std::unique_ptr<GameSession> session;
  std::string error;  // why no session could start (no display, no renderer)
};

// What a host other than the desktop puts in a session (the browser build); empty parts keep the
// desktop's choice.
struct SessionHost {
  std::shared_ptr<engine::FileStore> files;  // where the settings store writes
  std::unique_ptr<engine::AppServices> app;  // opening addresses, quitting
  bool pacedByHost = false;                  // see engine::SdlSetup::pacedByHost
  // The sound device opens when engine.audio().openDevice() is called (see
  // engine::AudioOutput::DeviceLater; WindowedLoop does it after the first picture), not while the
  // session opens.
  bool soundDeviceLater = false;
};

SessionResult openSession(const Options& options, SessionHost host = {});

// The first scene: the main menu, or the one asked for (scene 2 plays --level, default 1).
void startFirstScene(engine::Engine& engine, const Options& options);

}  // namespace app
