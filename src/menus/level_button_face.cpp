/*
 * Derives tile, number and padlock from the button's interactable flag on each refresh, so no
 * separate lock state can go stale.
 */
#include "menus/level_button_face.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace game {

void LevelButtonFace::refresh() {
  auto* button = gameObject().get<engine::Button>();
  auto* image = gameObject().get<engine::Image>();
  if (!button || !image) return;
  bool open = button->interactable;
  image->sprite = open ? openTile : lockedTile;
  number.setActive(open);
  lock.setActive(!open);
}

}  // namespace game
