/*
 * Writes the stored balance into the label once, at creation; later changes to the setting do not
 * reach it.
 */
#include "menus/balance_label.h"

#include "language/language.h"

#include <string>

#include "platform/engine.h"
#include "platform/storage/settings_store.h"
#include "state/coins_management.h"
#include "state/settings_keys.h"

namespace game {

void BalanceLabel::onCreated() {
  if (auto* text = label.get()) text->text = trNumber(engine(), engine().settings().getInt(kBalanceKey));
}

}  // namespace game
