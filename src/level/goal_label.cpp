/*
 * Compares language generation, coins and target with those behind the last words, and formats the
 * numbers again only when one differs.
 */
#include "level/goal_label.h"

#include "language/language.h"

#include <string>

#include "state/game_manager.h"

namespace game {

void GoalLabel::onUpdate() {
  const GameManager& gm = GameManager::Instance(engine());
  auto* text = label.get();
  if (!text) return;
  int generation = Language::of(engine()).generation();
  if (shown_.languageGeneration != generation || shown_.coins != gm.total_coin ||
      shown_.target != gm.Manager_NumberOfCoins) {
    shown_ = {generation, gm.total_coin, gm.Manager_NumberOfCoins,
              trNumber(engine(), gm.total_coin) + " / " + trNumber(engine(), gm.Manager_NumberOfCoins)};
  }
  // Checked every frame, so a text changed elsewhere is put back.
  if (text->text != shown_.words) text->text = shown_.words;
}

}  // namespace game
