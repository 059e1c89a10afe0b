/*
 * Turns the height of a countdown bar into a share of time left and drives a customer's warning
 * looks from it. Each frame onUpdate reads the bar and the IndTimer on its own object, colours the
 * bar, swaps the face through showFace when the share crosses its threshold, and tilts the bubble.
 * The full height is learned, not configured: it is the largest height seen while the countdown is
 * enabled, and it is forgotten once the countdown is disabled.
 */
#include "customers/impatience.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "customers/customer_manager.h"
#include "customers/ind_timer.h"
#include "customers/pop_up.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "state/player_choices.h"

namespace game {

namespace {

constexpr engine::Color kGreen{0.36f, 0.81f, 0.43f, 1};  // #5ccf6e
constexpr engine::Color kAmber{1.0f, 0.70f, 0.23f, 1};   // #ffb23a
constexpr engine::Color kRed{1.0f, 0.42f, 0.42f, 1};     // #ff6b6b
constexpr float kWobbleDegrees = 7;
constexpr float kWobbleHz = 3.2f;

engine::Color mixed(engine::Color a, engine::Color b, float t) {
  // The clamp is what holds colourFor at plain red for shares below kFullRedAt, where t comes in
  // negative.
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Depth first: a match nested under an early child wins over a later sibling. The root itself is
// not tested.
engine::GameObject* findBelow(engine::GameObject& root, std::string_view name) {
  for (engine::GameObject* child : root.children()) {
    if (child->name() == name) return child;
    if (engine::GameObject* found = findBelow(*child, name)) return found;
  }
  return nullptr;
}

// "art/cust2_face.svg" -> "art/cust2_face_cross.svg"; empty for any other picture.
std::string crossFaceOf(const std::string& calm) {
  const std::string suffix = "_face.svg";
  // The size test must come first, as the subtraction would wrap for a shorter name. A picture
  // that is already cross ends differently, so it gives empty too.
  if (calm.size() < suffix.size() || calm.compare(calm.size() - suffix.size(), suffix.size(), suffix) != 0)
    return {};
  return calm.substr(0, calm.size() - suffix.size()) + "_face_cross.svg";
}

}  // namespace

engine::Color Impatience::colourFor(float left) {
  if (left >= kAmberAt) return kGreen;
  // Both blends meet at pure amber at 0.25. A share of 0.40 gives 0.15 / 0.30 = 0.5, halfway from
  // amber to green.
  if (left >= kRedAt) return mixed(kAmber, kGreen, (left - kRedAt) / (kAmberAt - kRedAt));
  return mixed(kRed, kAmber, (left - kFullRedAt) / (kRedAt - kFullRedAt));
}

void Impatience::onUpdate() {
  engine::GameObject* barObject = Bar.get();
  auto* bar = barObject ? barObject->get<engine::SpriteRenderer>() : nullptr;
  auto* countdown = gameObject().get<IndTimer>();
  if (!bar || !countdown) return;
  engine::GameObject* bubble = gameObject().parent();
  if (!countdown->enabled()) {
    // Not taken yet (or over): a calm look, whatever the last order left.
    full_ = 0;
    if (cross_) showFace(false);
    if (bubble) bubble->setLocalEulerAngles({0, 0, 0});
    return;
  }
  float height = bar->size.y;
  full_ = std::max(full_, height);
  float left = full_ > 0 ? std::clamp(height / full_, 0.0f, 1.0f) : 1;
  bar->color = colourFor(left);
  if ((left < kCrossAt) != cross_) showFace(left < kCrossAt);
  // A pause holds the bubble at its current tilt, since time_ stops here too.
  if (CustomerManager::ispaused(engine())) return;
  time_ += engine().clock().deltaTime();
  float wobble = 0;
  // With reduced motion the bubble keeps still: the bar's colour and the face still warn.
  if (left < kWobbleAt && !reducedMotionOn(engine().settings())) {
    // Starts from 0 at the threshold, so the wobble sets in without a jump; at 0.09 it is 0.5, a
    // swing of up to 3.5 degrees.
    float strength = 1 - left / kWobbleAt;
    wobble = kWobbleDegrees * strength * std::sin(time_ * kWobbleHz * 2 * std::numbers::pi_v<float>);
  }
  if (bubble) bubble->setLocalEulerAngles({0, 0, wobble});
}

engine::GameObject* Impatience::customer() const {
  engine::GameObject* bubble = gameObject().parent();
  if (!bubble) return nullptr;
  // While the order is at the stations the bubble is detached: only PopUp remembers whose it is.
  if (auto* popUp = bubble->get<PopUp>(); popUp && popUp->MyParent) return popUp->MyParent.get();
  return bubble->parent();
}

void Impatience::showFace(bool cross) {
  // Recorded before the lookups, so a customer without a usable face is not searched again every
  // frame.
  cross_ = cross;
  engine::GameObject* who = customer();
  engine::GameObject* face = who ? findBelow(*who, "Face") : nullptr;
  auto* sprite = face ? face->get<engine::SpriteRenderer>() : nullptr;
  if (!sprite) return;
  if (cross) {
    std::string angry = crossFaceOf(sprite->sprite.picture);
    if (angry.empty()) return;
    calmFace_ = sprite->sprite.picture;
    sprite->sprite.picture = angry;
  } else if (!calmFace_.empty()) {
    sprite->sprite.picture = calmFace_;
  }
}

}  // namespace game
