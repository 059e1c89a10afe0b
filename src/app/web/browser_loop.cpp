#include "app/web/browser_loop.h"

#include <emscripten.h>

#include "app/windowed_loop.h"
#include "platform/backend/web/browser_app_services.h"
#include "platform/backend/web/browser_save_folder.h"

namespace app {

namespace {

// Lives as long as the page: the browser calls into it after main() has returned.
struct BrowserGame {
  std::unique_ptr<GameSession> session;
  WindowedLoop loop;
};
BrowserGame* game = nullptr;

EM_JS(void, tellPageTheGameStopped, (), {
  if (Module.icecreamStopped) Module.icecreamStopped();
});

EM_JS(void, tellPageTheGameRuns, (), {
  if (Module.icecreamRunning) Module.icecreamRunning();
});

EM_JS(void, tellPageTheFirstFrameIsShown, (), {
  if (Module.icecreamShown) Module.icecreamShown();
});

void browserFrame() {
  static bool shown = false;
  // The loop opens the sound device at the start of the frame after the first picture.
  if (game->loop.frame()) {
    if (!shown) tellPageTheFirstFrameIsShown();
    shown = true;
    return;
  }
  emscripten_cancel_main_loop();
  tellPageTheGameStopped();
}

}  // namespace

GameSession* browserSession() {
  return game ? game->session.get() : nullptr;
}

Options browserOptions() {
  Options options;
  options.dataDir = engine::kBrowserSaveFolder;
  return options;
}

SessionHost browserHost() {
  SessionHost host;
  host.files = engine::openBrowserSaveFiles();
  host.app = std::make_unique<engine::BrowserAppServices>();
  host.pacedByHost = true;
  // Opening the device creates the page's AudioContext and decodes the music, which held the first
  // picture back by a few hundred milliseconds; no browser plays a sound before the first tap
  // anyway, so the device opens in the frame after the first one (WindowedLoop::frame).
  host.soundDeviceLater = true;
  return host;
}

int runInBrowser(std::unique_ptr<GameSession> session, const Options& options) {
  GameSession& running = *session;
  game = new BrowserGame{std::move(session), WindowedLoop(running, options.maxSeconds)};
  tellPageTheGameRuns();
  // 0 frames a second: the browser's animation frames set the pace; false: main() returns.
  emscripten_set_main_loop(browserFrame, 0, false);
  return 0;
}

}  // namespace app
