#include <gtest/gtest.h>

#include "customers/customer_manager.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "presentation/camer_movement.h"
#include "state/game_context.h"
#include "state/game_manager.h"

namespace game {
namespace {

// Two engines in one process (a test beside another, a benchmark beside a game) keep apart
// everything the game holds for a run.
TEST(GameContext, TwoEnginesInOneProcessShareNothing) {
  engine::Engine first;
  engine::Engine second;
  GameManager::Instance(first).lv = 9;
  GameManager::Instance(first).Coins = 5;
  first.clock().setTimeScale(0);
  CamerMovement::CamMove(first) = true;
  auto& spawner = first.world().create("CustomerCamera").add<CustomerManager>();
  first.step(1.0f / 60.0f);

  EXPECT_EQ(CustomerManager::instance(first).get(), &spawner);
  EXPECT_EQ(CustomerManager::instance(second).get(), nullptr);
  EXPECT_EQ(GameManager::Instance(second).lv, GameManager().lv);
  EXPECT_EQ(GameManager::Instance(second).Coins, GameManager().Coins);
  EXPECT_FALSE(CustomerManager::ispaused(second));
  EXPECT_FALSE(CamerMovement::CamMove(second));
  EXPECT_EQ(&gameContext(first), &gameContext(first));
  EXPECT_NE(&gameContext(first), &gameContext(second));
}

// A new engine is a new run: nothing carries over from the one before, so fixtures reset nothing.
TEST(GameContext, ANewEngineStartsFromTheDefaults) {
  {
    engine::Engine earlier;
    GameManager::Instance(earlier).counter = 4;
    gameContext(earlier).interstitialNumber = 3;
  }
  engine::Engine later;
  EXPECT_EQ(GameManager::Instance(later).counter, 0);
  EXPECT_EQ(gameContext(later).interstitialNumber, 1);
}

}  // namespace
}  // namespace game
