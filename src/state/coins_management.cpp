/*
 * Moves the coin balance between the settings store, the game state record and the on-screen
 * label. The balance is loaded on the first frame; after that a caller changes Coins in the record
 * first, and booking then stores, logs and redraws it in that order.
 */
#include "state/coins_management.h"

#include "language/language.h"

#include <string>

#include "platform/engine.h"
#include "platform/storage/settings_store.h"
#include "state/game_manager.h"
#include "state/settings_keys.h"

namespace game {

void CoinsManagement::onFirstFrame() {
  GameManager& gm = GameManager::Instance(engine());
  // The record outlives the scene, so the last level's earnings would otherwise carry over.
  gm.total_coin = 0;
  gm.Coins = engine().settings().getInt(kBalanceKey);
  showBalance();
}

void CoinsManagement::additionOFCoins() {
  GameManager& gm = GameManager::Instance(engine());
  engine().settings().setInt(kBalanceKey, gm.Coins);
  announceBooking();
}

void CoinsManagement::announceBooking() {
  GameManager& gm = GameManager::Instance(engine());
  // Logged only once the balance is on disk: the crash tests take this line as the promise.
  engine().log().info("booked balance " + std::to_string(gm.Coins));
  showBalance();
  gm.Manager_GainedCoins = 0;
}

void CoinsManagement::showBalance() {
  if (auto* label = CoinsTotal.get()) label->text = trNumber(engine(), GameManager::Instance(engine()).Coins);
}

const engine::MethodTable& CoinsManagement::methods() const {
  static const auto table = engine::MethodTable().add("additionOFCoins", &CoinsManagement::additionOFCoins);
  return table;
}

}  // namespace game
