/*
 * Chooses the next move for an advert, the main menu and the level selection. Each function looks
 * at the current screen and returns either a press or a short wait, after which the screen can be
 * looked at again. A press carries an aim that runs only when the hand moves, so it can still come
 * to nothing.
 */
#include "app/autoplay/menu_moves.h"

#include <string>

#include "app/autoplay/screen_view.h"
#include "level/level_curve.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "state/game_ids.h"

namespace app::autoplay {

namespace {
Move pressNamed(PlayContext& c, const char* name) {
  return pressMove(c.engine, c.engine.world().find(name), std::string("press ") + name);
}
}  // namespace

std::optional<Move> advertMove(PlayContext& c) {
  if (!shown(c.engine, "AdsInterstitial")) return std::nullopt;
  // The card takes every press but closes only once its hint is up.
  engine::GameObject* backdrop = c.engine.world().find("AdsBackdrop");
  if (!backdrop || !shown(c.engine, "AdsHint")) return waitMove(10, "watch the advert");
  Move m;
  m.what = "close the advert";
  // Keeps a handle, not the raw pointer: the backdrop may be gone by the time the aim runs, and
  // the handle then yields null and no tap.
  m.aim = [&engine = c.engine, ref = engine::ObjectRef(backdrop)]() -> std::optional<Gesture> {
    engine::GameObject* object = ref.get();
    std::optional<engine::Vec2> at = object ? screenPointOf(engine, *object) : std::nullopt;
    if (!at) return std::nullopt;
    return tapGesture(*at);
  };
  return m;
}

Move mainMenuMove(PlayContext& c) {
  if (pressPointOf(c.engine, "ExitNo")) return pressNamed(c, "ExitNo");
  // The dice are rolled only when wrongChoiceChance is above 0, and declining also needs a
  // pressable DeclineButton; otherwise the answer is to accept.
  if (pressPointOf(c.engine, "AcceptButton")) {
    // Either answer opens the menu; a sloppy player does not always agree.
    bool decline =
        c.style.wrongChoiceChance > 0 && c.dice.chance(0.5f) && pressPointOf(c.engine, "DeclineButton");
    return pressNamed(c, decline ? "DeclineButton" : "AcceptButton");
  }
  if (pressPointOf(c.engine, "Play")) return pressNamed(c, "Play");
  return waitMove(5, "look at the menu");
}

Move levelSelectionMove(PlayContext& c) {
  if (shown(c.engine, "LoadingBackground")) return waitMove(10, "watch the loading bar");
  // Counts down so that the first pressable button is the highest level: with only 1 to 3
  // pressable, the loop passes the others and stops at 3.
  for (int level = game::kLevelCount; level >= 1; --level) {
    std::string name = "Button" + std::to_string(level);
    engine::GameObject* button = c.engine.world().find(name);
    if (!button || !pressPointOf(c.engine, *button)) continue;
    Move m = pressMove(c.engine, button, "press " + name);
    // The level is the one pressed; remembered when the press goes out.
    auto aim = m.aim;
    // Wraps the press's own aim; if that yields no gesture, memory.level keeps its old value. The
    // memory is held by reference and must outlive the move.
    m.aim = [aim, &memory = c.memory, level]() -> std::optional<Gesture> {
      std::optional<Gesture> g = aim();
      if (g) memory.level = level;
      return g;
    };
    return m;
  }
  return waitMove(5, "look for a level");
}

}  // namespace app::autoplay
