#include "level/goal_label.h"

#include <string>

#include "state/game_manager.h"

namespace game {

void GoalLabel::onUpdate() {
  const GameManager& gm = GameManager::Instance(engine());
  if (auto* text = label.get())
    text->text = std::to_string(gm.total_coin) + " / " + std::to_string(gm.Manager_NumberOfCoins);
}

}  // namespace game
