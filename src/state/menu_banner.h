#pragma once

#include "platform/ads/ads.h"

namespace game {

// The banner view the main menu made, shared process-wide (empty until the menu makes one).
// It lives here, not in the menu, because the spawner asks the ad service to hide it when the
// gameplay scene starts and must not depend on the menu's code; the menu's `MainMenu::cab`
// is meant to be this very slot (`static inline engine::BannerView& cab = MenuBanner::view;`).
struct MenuBanner {
  static inline engine::BannerView view;
};

}  // namespace game
