/*
 * Fills the label once, at creation, with total_coin as "{0}" and Manager_NumberOfCoins as "{1}",
 * both written as the language groups numbers.
 */
#include "level/level_failed_summary.h"

#include "language/language.h"

#include <string>

#include "state/game_manager.h"

namespace game {

void LevelFailedSummary::onCreated() {
  const GameManager& gm = GameManager::Instance(engine());
  if (auto* text = label.get())
    text->text = trFormat(engine(), "failed.summary",
                          {trNumber(engine(), gm.total_coin), trNumber(engine(), gm.Manager_NumberOfCoins)});
}

}  // namespace game
