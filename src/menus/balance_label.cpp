#include "menus/balance_label.h"

#include <string>

#include "platform/engine.h"
#include "platform/storage/settings_store.h"
#include "state/coins_management.h"

namespace game {

void BalanceLabel::onCreated() {
  if (auto* text = label.get())
    text->text = std::to_string(engine().settings().getInt(CoinsManagement::kBalanceKey));
}

}  // namespace game
