#pragma once

namespace game {

// The four attributes of an order, each a kind 1 to 6 (0 before one is drawn).
struct OrderKinds {
  int cone = 0;
  int layer = 0;
  int topping = 0;
  int chunk = 0;
  friend bool operator==(const OrderKinds&, const OrderKinds&) = default;
};

}  // namespace game
