#pragma once

#include <string_view>

#include "platform/core/handle.h"

namespace engine {
class GameObject;
}

namespace game {

// The picture slots of an order card (both stations show one), found by name: the card's
// children may come in any order.
enum class OrderSlot { Cream, Chunk, Cone, Topping };

constexpr std::string_view orderSlotName(OrderSlot slot) {
  switch (slot) {
    case OrderSlot::Cream:
      return "OrderedCream";
    case OrderSlot::Chunk:
      return "OrderedChunk";
    case OrderSlot::Cone:
      return "OrderedCone";
    case OrderSlot::Topping:
      return "OrderedTopping";
  }
  return "";
}

// The slot's object on `card`; nullptr without a card or the slot.
engine::GameObject* orderCardSlot(const engine::ObjectRef& card, OrderSlot slot);

}  // namespace game
