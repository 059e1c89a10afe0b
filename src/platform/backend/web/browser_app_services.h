#pragma once

#include <string>

#include "platform/app_services/app_services.h"

namespace engine {

// The host app when the game runs in a web page. An address opens in a new tab (the page shows a
// link to tap instead when the browser blocks the tab). Quitting is asked of the app's loop as on
// the desktop; the loop stops and the page takes over, since a page cannot close its own tab.
class BrowserAppServices final : public AppServices {
 protected:
  bool launchBrowser(const std::string& url) override;
};

}  // namespace engine
