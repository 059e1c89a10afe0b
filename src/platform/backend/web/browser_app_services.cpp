#include "platform/backend/web/browser_app_services.h"

#include <emscripten.h>

namespace engine {

namespace {

// The page decides how to open it (window.open with noopener, or a link when that is blocked).
EM_JS(int, openInNewTab, (const char* url), {
  const address = UTF8ToString(url);
  if (Module.icecreamOpenAddress) return Module.icecreamOpenAddress(address) ? 1 : 0;
  return window.open(address, "_blank", "noopener") ? 1 : 0;
});

}  // namespace

bool BrowserAppServices::launchBrowser(const std::string& url) {
  // A blocked tab still counts as opened: the page offers the link for the player to tap.
  openInNewTab(url.c_str());
  return true;
}

}  // namespace engine
