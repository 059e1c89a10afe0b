#include "level/upgrade_shop_labels.h"

#include <string>

#include "level/machine_shop.h"
#include "platform/engine.h"
#include "state/game_manager.h"

namespace game {

void UpgradeShopLabels::refresh() {
  if (auto* text = balance.get())
    text->text = "You have " + std::to_string(GameManager::Instance(engine()).Coins);
  for (size_t n = 1; n < priceTags.size(); ++n) {
    auto* tag = priceTags[n].get();
    if (!tag) continue;
    int machine = static_cast<int>(n);
    tag->text = machineOwned(engine().settings(), machine) ? std::string("Owned")
                                                           : std::to_string(machinePrice(machine));
  }
}

}  // namespace game
