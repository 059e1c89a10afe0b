// The page passes what a notch or rounded corners hide of each edge (the values of
// env(safe-area-inset-*), which only CSS knows) whenever they may have changed: at the first
// frame, on a resize and on a turn of the phone. The game keeps its top bar and corner buttons
// inside what is left.
#include <emscripten.h>

#include "app/web/browser_loop.h"
#include "platform/backend/backend.h"

// CSS pixels, the units the page's touches arrive in. Values that are not numbers or below zero
// count as none (the screen drops them).
extern "C" EMSCRIPTEN_KEEPALIVE void icecream_set_safe_area(double left, double top, double right,
                                                            double bottom) {
  app::GameSession* session = app::browserSession();
  if (!session || !session->backend) return;
  session->backend->setSafeAreaInsets(engine::Insets{static_cast<float>(left), static_cast<float>(top),
                                                     static_cast<float>(right), static_cast<float>(bottom)});
}
