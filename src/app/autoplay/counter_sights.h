#pragma once

#include <optional>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app::autoplay {

// What the customer area shows: the part of the counter in view, the finished ice creams
// waiting on it, the customers showing an order, and the towels lying on stains.

struct View {
  float centreX = 0;        // world x of the middle of the view
  float halfWidth = 0;      // world units from the middle to either edge
  float pixelsPerUnit = 0;  // screen pixels per world unit
  // Whether world x lies in view, `margin` world units clear of the edges.
  bool sees(float x, float margin = 0.7f) const {
    return x >= centreX - halfWidth + margin && x <= centreX + halfWidth - margin;
  }
};

// The main camera's view; nothing without one.
std::optional<View> viewOf(engine::Engine& engine);
// Whether the view is the customer area (its camera is the main camera).
bool inCustomerArea(engine::Engine& engine);

// Finished ice creams standing on the counter, open to a tap.
std::vector<engine::GameObject*> waitingIceCreams(engine::Engine& engine);
// Customers with their order in the bubble over their head, open to a tap.
std::vector<engine::GameObject*> customersWithOrders(engine::Engine& engine);
// The order bubble of a customer; nullptr for anything else.
engine::GameObject* bubbleOf(engine::GameObject& customer);
// Towels lying on a stain, ready to wipe it.
std::vector<engine::GameObject*> towelsOnStains(engine::Engine& engine);

// The object nearest to world x (nullptr for none).
engine::GameObject* nearestTo(const std::vector<engine::GameObject*>& objects, float x);

}  // namespace app::autoplay
