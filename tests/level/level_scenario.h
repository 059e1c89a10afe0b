#pragma once

#include "level/time_managing.h"
#include "menus/game_scenario.h"
#include "state/game_ids.h"

namespace gametest {

// A level of the gameplay scene started as the level selection would start it.
class LevelScenario : public GameScenario {
 protected:
  void startLevel(int lv, float seconds, int target) {
    gm().lv = lv;
    gm().Manager_timer = seconds;
    gm().Manager_NumberOfCoins = target;
    load(game::kGameplayScene);
  }
  game::TimeManaging& level() { return *first<game::TimeManaging>(); }
  bool paused() { return engine->clock().timeScale() == 0; }
};

}  // namespace gametest
