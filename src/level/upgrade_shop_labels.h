#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/text.h"

namespace game {

// Keeps the texts of the upgrade panel up to date while it is open: the coins the player has
// and, on each machine, its price or that it is owned already.
class UpgradeShopLabels : public engine::Cloneable<UpgradeShopLabels, engine::Behaviour> {
 public:
  engine::ComponentRef<engine::Text> balance;
  std::vector<engine::ComponentRef<engine::Text>> priceTags;  // entry n for machine n (0 unused)

  void onCreated() override { refresh(); }
  void onUpdate() override { refresh(); }

  void visitRefs(engine::RefVisitor& v) override {
    v(balance);
    v(priceTags);
  }

 private:
  void refresh();
  void showAsOwned(engine::Text& tag, bool owned);
};

}  // namespace game
