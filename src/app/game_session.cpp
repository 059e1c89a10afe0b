#include "app/game_session.h"

#include <chrono>
#include <tuple>

#include "app/game_data.h"
#include "language/advert_words.h"
#include "language/language.h"
#include "level/focus_pause.h"
#include "level/level_curve.h"
#include "platform/app_services/app_services.h"
#include "platform/app_services/system_locale.h"
#include "platform/audio/audio.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/particles/particle_systems.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_store.h"
#include "platform/ui/ui_system.h"
#include "scenes/game_scenes.h"
#include "state/game_ids.h"
#include "state/game_manager.h"
#include "state/player_choices.h"

namespace app {

namespace {

uint64_t seedFor(const Options& options) {
  if (options.seed) return *options.seed;
  // Headless runs repeat exactly unless asked otherwise; a window gets a new game each time.
  if (options.headless) return engine::EngineSetup{}.seed;
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void configureLog(engine::Log& log, const Options& options) {
  log.setStderrEnabled(true);
  if (options.quiet) log.setMinimumLevel(engine::LogLevel::Warning);
  if (!options.logFile.empty()) {
    // The file gets every information line even when stderr is quiet.
    log.setMinimumLevel(engine::LogLevel::Info);
    if (options.quiet) log.setStderrEnabled(false);
    log.openFile(options.logFile);
  }
}

// --language for this run, else the player's choice in the settings, else the system's language.
void chooseLanguage(engine::Engine& e, engine::AssetLoader& assets, const Options& options) {
  std::string code = options.language;
  std::string from = "the command line";
  if (code.empty()) {
    code = game::storedLanguage(e.settings());
    from = "the settings";
  }
  if (code.empty()) {
    code = game::languageForLocale(engine::systemLocale());
    from = "the system";
  }
  game::Language& language = game::Language::of(e);
  language.use(code, assets, e.log());
  e.log().info("Language: " + language.code() + ", from " + from);
}

engine::Insets insetsOf(const Options& options) {
  const auto& a = options.safeArea;
  return {a[0], a[1], a[2], a[3]};
}

}  // namespace

bool GameSession::frame() {
  if (!backend->pumpEvents(*engine)) return false;
  engine->step(fixedStep);
  backend->present(*engine);
  return !engine->app().quitRequested();
}

SessionResult openSession(const Options& options, SessionHost host) {
  SessionResult result;
  auto session = std::make_unique<GameSession>();
  engine::EngineSetup setup;
  setup.dataFolder =
      options.dataDir.empty() ? engine::defaultDataFolder(kUserDataFolderName) : options.dataDir;
  setup.seed = seedFor(options);
  setup.settingsFormat = kSettingsFormat;
  // The game names where its settings go: its files on disk, unless the host (the browser) has a
  // store of its own.
  setup.files = host.files ? std::move(host.files) : std::make_shared<engine::PosixFileStore>();
  session->engine = std::make_unique<engine::Engine>(setup);
  engine::Engine& e = *session->engine;
  if (host.app) e.setApp(std::move(host.app));
  configureLog(e.log(), options);

  // One loader for the whole run: pictures, fonts, language tables and sounds.
  engine::AssetLoader& assets = e.assets();
  assets.setRoots(engine::AssetLoader::standardRoots(gameDataLayout(), options.assetsDir));
  assets.setFontFamily(gameFontFamily());
  engine::AudioOutput output = engine::AudioOutput::Device;
  if (options.headless)
    output = engine::AudioOutput::Silent;
  else if (host.soundDeviceLater)
    output = engine::AudioOutput::DeviceLater;
  e.setAudio(engine::openAudio(output, e.log(), e.clock(), assets));
  if (options.mute) e.audio().setMuted(true);
  game::applyStoredVolumes(e.settings(), e.audio());
  game::applyStoredMotion(e.settings(), e.particles());
  e.ads().setArt(gameAdArt());
  chooseLanguage(e, assets, options);
  e.ads().setWords(game::advertWords(e));

  engine::BackendResult backend;
  if (options.headless) {
    session->fixedStep = options.dt;
    engine::HeadlessSetup headless;
    headless.frameSeconds = options.dt;
    if (options.size) std::tie(headless.width, headless.height) = *options.size;
    headless.safeArea = insetsOf(options);
    backend = engine::createHeadlessBackend(e, assets, headless);
  } else {
    engine::SdlSetup sdl;
    sdl.fullscreen = options.fullscreen;
    sdl.title = kWindowTitle;
    sdl.pacedByHost = host.pacedByHost;
    if (options.size)
      sdl.windowSize =
          engine::Vec2{static_cast<float>(options.size->first), static_cast<float>(options.size->second)};
    sdl.safeArea = insetsOf(options);
    backend = engine::SdlBackend::create(assets, sdl);
  }
  if (!backend) {
    result.error = backend.error;
    return result;
  }
  session->backend = std::move(backend.backend);
  engine::Engine* enginePtr = &e;
  session->backend->setFocusLostHandler([enginePtr] { game::onFocusLost(*enginePtr); });
  game::registerGameScenes(e.world());
  result.session = std::move(session);
  return result;
}

void startFirstScene(engine::Engine& engine, const Options& options) {
  // --level alone means "play that level".
  int scene = options.scene.value_or(options.level ? game::kGameplayScene : game::kMainMenuScene);
  // Straight into a level, as if its button had been pressed in the level selection. Without a
  // chosen level the gameplay scene plays what the game record starts with (level 17, 1200 s, a
  // target of 11 coins), the same as entering it from anywhere else without a level.
  if (scene == game::kGameplayScene && options.level) {
    const int level = *options.level;
    game::LevelTuning tuning = game::levelTuning(level);
    game::GameManager& gm = game::GameManager::Instance(engine);
    gm.lv = level;
    gm.Manager_timer = tuning.timer;
    gm.Manager_customer = tuning.customer;
    gm.Manager_NumberOfItems = tuning.NumberOfItems;
    gm.Manager_NumberOfCoins = tuning.NumberOfCoins;
  }
  engine.world().loadSceneNow(scene);
  // Canvases are placed in front of their cameras once a frame; placing them now means a picture
  // taken before the first frame shows the scene as it will be, not raw reference pixels.
  engine.ui().layoutCanvases();
}

}  // namespace app
