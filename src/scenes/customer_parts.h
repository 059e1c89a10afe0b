#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class World;
class GameObject;
struct AnimatorController;
}  // namespace engine

namespace game {
class IndTimer;
}

namespace game::customer_scene {

// Art is drawn for a 1200 x 800 reference screen; a world unit is 148 of its pixels.
inline constexpr float kPixelsPerUnit = 148;

// Drawing orders of the customer area. The room and the customers stay below 0, so that the
// finished ice cream from the stations (drawn at 0 and up) stands in front of the counter; the
// bubble stays above everything, also over the stations' view where it waits during an order.
inline constexpr int kWallOrder = -20;
inline constexpr int kWallDecorOrder = -19;
inline constexpr int kStoolOrder = -16;
inline constexpr int kCustomerTorsoOrder = -12;  // -12 .. -6 for the parts of a customer
inline constexpr int kCounterOrder = -5;
inline constexpr int kCounterTopOrder = -4;
inline constexpr int kStainOrder = 15;
inline constexpr int kTowelOrder = 22;
inline constexpr int kBubbleOrder = 30;  // 30 .. 36 for the bubble and its pictures

// Where customers sit: the root of a customer is its seat, behind the counter.
inline constexpr float kSeatY = -0.98f;
inline constexpr float kCounterTopY = -0.8f;
inline constexpr float kCustomerScale = 0.8f;
// The bubble's own scale: small enough to stay between the head and the top bar of the screen.
inline constexpr float kBubbleScale = 0.93f;
// Ten seats along the counter, within the camera's pan and clear of the pick-up plate, close
// enough that three customers share a view (each in front of a panel of the counter, whose
// picture repeats every three seats).
inline constexpr float kSeatXs[] = {-13.5f, -10.8f, -8.1f, -5.4f, -2.7f, 0.0f, 2.7f, 5.4f, 8.1f, 10.8f};
inline constexpr engine::Vec3 kPickUpPoint{16.07f, -0.64f, 0};

// A sprite object: `pixels` is the picture's size on the reference screen.
engine::GameObject& addSprite(engine::World& world, engine::GameObject* parent, std::string name,
                              const std::string& picture, engine::Vec2 pixels, engine::Vec3 position,
                              int order);

// What the customer templates refer to in the rest of the scene.
struct CustomerLinks {
  engine::ObjectRef customerScene;
  engine::ObjectRef home;   // where a customer walks when sent home
  engine::ObjectRef stain;  // what a customer leaves after eating
  engine::ObjectRef towel;
};

// The four customer templates (customer_templates.cpp).
std::vector<engine::ObjectRef> buildCustomerTemplates(engine::World& world, const CustomerLinks& links);
// The order bubble, child 0 of a customer, with its countdown bar (customer_bubble.cpp).
struct OrderBubble {
  engine::GameObject& bubble;
  IndTimer& countdown;
};
OrderBubble buildOrderBubble(engine::World& world, engine::GameObject& customer, const CustomerLinks& links);
// Walk, idle, eating and the after-eating state of every customer (customer_animations.cpp).
std::shared_ptr<const engine::AnimatorController> customerAnimations();

// The stain and towel templates that a customer leaves after eating (customer_cleanup.cpp).
struct CleanupTemplates {
  engine::ObjectRef stain;
  engine::ObjectRef towel;
};
CleanupTemplates buildCleanupTemplates(engine::World& world, engine::ObjectRef customerCamera);

}  // namespace game::customer_scene
