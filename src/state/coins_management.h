#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/text.h"

namespace game {

// Loads the coin balance when the gameplay scene starts, shows it, and stores it after every
// change, so quitting in the middle of a level keeps every coin already booked.
class CoinsManagement : public engine::Cloneable<CoinsManagement, engine::Behaviour> {
 public:
  engine::ComponentRef<engine::Text> CoinsTotal;

  void onFirstFrame() override;
  // Books a change that the caller has already made in GameManager.Coins.
  void additionOFCoins();
  // Shows and logs a balance that the caller has already stored (with other keys in one batch).
  void announceBooking();

  void visitRefs(engine::RefVisitor& v) override { v(CoinsTotal); }
  const engine::MethodTable& methods() const override;

 private:
  void showBalance();
};

}  // namespace game
