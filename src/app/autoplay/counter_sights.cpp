#include "app/autoplay/counter_sights.h"

#include <cmath>

#include "app/autoplay/picture_kinds.h"
#include "app/autoplay/screen_view.h"
#include "customers/customer_handling.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace app::autoplay {

namespace {

using engine::GameObject;

constexpr const char* kCustomerCamera = "CustomerCamera";
constexpr const char* kCustomerArea = "CustomerScene";
constexpr const char* kStainPicture = "art/stain.svg";
constexpr const char* kBubblePicture = "art/bubble.svg";
// A stain belongs to the towel lying on it.
constexpr float kTowelReach = 1.2f;

// Standing on the counter itself, not held by anyone.
bool onTheCounter(GameObject& object) {
  return object.parent() && object.parent()->name() == kCustomerArea;
}

GameObject* stainUnder(engine::Engine& engine, GameObject& towel) {
  GameObject* nearest = nullptr;
  float best = kTowelReach;
  for (GameObject* stain : objectsShowing(engine, kStainPicture)) {
    engine::Vec3 d = stain->position() - towel.position();
    float distance = std::hypot(d.x, d.y);
    if (distance < best) best = distance, nearest = stain;
  }
  return nearest;
}

}  // namespace

// Finished ice creams waiting at the counter: they take a tap (an enabled outline). Once
// delivered one sits in its customer's hand, with the pieces it carries.
std::vector<GameObject*> waitingIceCreams(engine::Engine& engine) {
  std::vector<GameObject*> found;
  const auto& colliders = engine.world().family(engine::ComponentFamily::Collider);
  for (size_t i = 0; i < colliders.size(); ++i) {
    auto* outline = dynamic_cast<engine::PolygonCollider2D*>(colliders[i]);
    if (outline && outline->isActiveAndEnabled() && onTheCounter(outline->gameObject()))
      found.push_back(&outline->gameObject());
  }
  return found;
}

engine::GameObject* bubbleOf(GameObject& customer) {
  auto* handling = customer.get<game::CustomerHandling>();
  return handling ? handling->myPopUp.get() : nullptr;
}

// Customers showing their order: the bubble over their head and open to a tap.
std::vector<GameObject*> customersWithOrders(engine::Engine& engine) {
  std::vector<GameObject*> found;
  const auto& colliders = engine.world().family(engine::ComponentFamily::Collider);
  for (size_t i = 0; i < colliders.size(); ++i) {
    auto* box = dynamic_cast<engine::BoxCollider2D*>(colliders[i]);
    if (!box || !box->isActiveAndEnabled()) continue;
    GameObject& customer = box->gameObject();
    GameObject* bubble = bubbleOf(customer);
    if (bubble && bubble->activeInHierarchy() && pictureOf(*bubble) == kBubblePicture &&
        isComplete(orderShownBy(*bubble)))
      found.push_back(&customer);
  }
  return found;
}

std::vector<GameObject*> towelsOnStains(engine::Engine& engine) {
  std::vector<GameObject*> found;
  for (GameObject* towel : engine.world().findAllWithTag("towel"))
    if (stainUnder(engine, *towel)) found.push_back(towel);
  return found;
}

GameObject* nearestTo(const std::vector<GameObject*>& objects, float x) {
  GameObject* nearest = nullptr;
  float best = 0;
  for (GameObject* o : objects) {
    float d = std::abs(o->position().x - x);
    if (!nearest || d < best) best = d, nearest = o;
  }
  return nearest;
}

std::optional<View> viewOf(engine::Engine& engine) {
  engine::Camera* camera = engine.mainCamera();
  if (!camera) return std::nullopt;
  View v;
  v.centreX = camera->gameObject().position().x;
  v.halfWidth = camera->viewWidth() * 0.5f;  // the width it has on this screen
  v.pixelsPerUnit = static_cast<float>(engine.screen().height) / (2 * camera->orthographicSize);
  return v;
}

bool inCustomerArea(engine::Engine& engine) {
  engine::Camera* camera = engine.mainCamera();
  return camera && camera->gameObject().name() == kCustomerCamera;
}

}  // namespace app::autoplay
