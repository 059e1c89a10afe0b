#include "level/goal_label.h"

#include "language/language.h"

#include <string>

#include "state/game_manager.h"

namespace game {

void GoalLabel::onUpdate() {
  const GameManager& gm = GameManager::Instance(engine());
  if (auto* text = label.get())
    text->text = trNumber(engine(), gm.total_coin) + " / " + trNumber(engine(), gm.Manager_NumberOfCoins);
}

}  // namespace game
