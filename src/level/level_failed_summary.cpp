#include "level/level_failed_summary.h"

#include <string>

#include "state/game_manager.h"

namespace game {

void LevelFailedSummary::onCreated() {
  const GameManager& gm = GameManager::Instance(engine());
  if (auto* text = label.get())
    text->text = "You earned " + std::to_string(gm.total_coin) + " of " +
                 std::to_string(gm.Manager_NumberOfCoins) + " coins.";
}

}  // namespace game
