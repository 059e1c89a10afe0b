// The game in a web page: the page loads the data and the save folder, then calls main(), which
// opens the session and hands its frames to the browser.
#include <emscripten.h>

#include <cstdio>

#include "app/web/browser_loop.h"

namespace {

// The page would otherwise go on showing its loading card for ever.
EM_JS(void, tellPageTheGameCouldNotOpen, (const char* why), {
  if (Module.icecreamCouldNotOpen) Module.icecreamCouldNotOpen(UTF8ToString(why));
});

}  // namespace

int main() {
  app::Options options = app::browserOptions();
  app::SessionResult opened = app::openSession(options, app::browserHost());
  if (!opened.session) {
    std::fprintf(stderr, "icecream: %s\n", opened.error.c_str());
    tellPageTheGameCouldNotOpen(opened.error.c_str());
    return 1;
  }
  app::startFirstScene(*opened.session->engine, options);
  return app::runInBrowser(std::move(opened.session), options);
}
