/*
 * Writes the panel's balance, prices and "owned" words from the live coin count and the stored
 * machine ownership. The refresh runs at creation and again on each update, so a purchase shows up
 * without the purchase code having to call anything here.
 */
#include "level/upgrade_shop_labels.h"

#include "language/language.h"

#include <string>

#include "level/machine_shop.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/ui/image.h"
#include "state/game_manager.h"

namespace game {

void UpgradeShopLabels::refresh() {
  if (auto* text = balance.get())
    text->text =
        trFormat(engine(), "shop.balance", {trNumber(engine(), GameManager::Instance(engine()).Coins)});
  // Counting starts at 1 because entry 0 is unused; an empty list simply gives no rounds.
  for (size_t n = 1; n < priceTags.size(); ++n) {
    auto* tag = priceTags[n].get();
    if (!tag) continue;
    int machine = static_cast<int>(n);
    bool owned = machineOwned(engine().settings(), machine);
    tag->text = owned ? tr(engine(), "shop.owned") : trNumber(engine(), machinePrice(machine));
    showAsOwned(*tag, owned);
  }
}

// A price sits on a coin pill in white; "Owned" is a plain word in green on the card, so that it
// never reads as something to pay.
void UpgradeShopLabels::showAsOwned(engine::Text& tag, bool owned) {
  constexpr engine::Color kOwnedGreen{0.17f, 0.52f, 0.25f, 1};
  constexpr engine::Color kPriceWhite{1, 1, 1, 1};
  constexpr float kPriceOutline = 3;
  constexpr float kPriceTextX = 18;
  tag.color = owned ? kOwnedGreen : kPriceWhite;
  tag.outlineWidth = owned ? 0 : kPriceOutline;
  engine::GameObject& label = tag.gameObject();
  engine::Vec3 at = label.localPosition();
  // Only x depends on the state: a price sits at 18, the owned word at 0.
  label.setLocalPosition({owned ? 0 : kPriceTextX, at.y, at.z});
  engine::GameObject* pill = label.parent();
  if (!pill) return;
  float shown = owned ? 0.0f : 1.0f;
  // The pill is hidden through its alpha, not switched off, because the label is its child and has
  // to stay visible.
  if (auto* picture = pill->get<engine::Image>()) picture->color.a = shown;
  for (engine::GameObject* part : pill->children())
    if (auto* coin = part->get<engine::Image>()) coin->color.a = shown;
}

}  // namespace game
