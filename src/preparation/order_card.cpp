/*
 * Finds an order card's picture slot by child name, giving nullptr without a card.
 */
#include "preparation/order_card.h"

#include "platform/core/game_object.h"

namespace game {

engine::GameObject* orderCardSlot(const engine::ObjectRef& card, OrderSlot slot) {
  engine::GameObject* object = card.get();
  return object ? object->childNamed(orderSlotName(slot)) : nullptr;
}

}  // namespace game
