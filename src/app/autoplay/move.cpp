/*
 * Builds the two basic moves. A wait leaves the aim empty, which is what isWait() tests; a press
 * looks up its button again whenever the aim is called.
 */
#include "app/autoplay/move.h"

#include "app/autoplay/screen_view.h"
#include "platform/core/game_object.h"

namespace app::autoplay {

Move waitMove(int frames, std::string what) {
  Move m;
  m.what = std::move(what);
  m.waitFrames = frames;
  return m;
}

Move pressMove(engine::Engine& engine, engine::ObjectRef button, std::string what) {
  Move m;
  m.what = std::move(what);
  // The engine is captured by reference, so it must outlive the move.
  m.aim = [&engine, button]() -> std::optional<Gesture> {
    engine::GameObject* object = button.get();
    if (!object) return std::nullopt;
    std::optional<engine::Vec2> at = pressPointOf(engine, *object);
    if (!at) return std::nullopt;
    return tapGesture(*at);
  };
  return m;
}

}  // namespace app::autoplay
