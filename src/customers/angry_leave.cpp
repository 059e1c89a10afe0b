/*
 * Shows that a customer left angry. showAngryLeave builds a cloud object of its own, not a child
 * of the customer, so it stays when the customer goes; AngryPuff then animates it on game time and
 * destroys it. LeaveNotice is found by name and only has its timer restarted, and both fade
 * through tintAll.
 */
#include "customers/angry_leave.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/ease.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

namespace {

// Above the seat, about where the head was.
constexpr engine::Vec3 kAboveSeat{0, 1.5f, 0};
constexpr engine::Vec2 kCloudSize{1.1f, 0.85f};
constexpr int kCloudOrder = 40;  // over the counter and the bubbles

// Sets alpha outright instead of multiplying it, so a part's own translucency is overwritten on
// the object and everything below it.
void tintAll(engine::GameObject& object, float alpha) {
  if (auto* sprite = object.get<engine::SpriteRenderer>()) sprite->color.a = alpha;
  if (auto* image = object.get<engine::Image>()) image->color.a = alpha;
  if (auto* text = object.get<engine::Text>()) {
    text->color.a = alpha;
    text->outlineColor.a = alpha;
  }
  for (engine::GameObject* child : object.children()) tintAll(*child, alpha);
}

}  // namespace

void showAngryLeave(engine::Engine& engine, engine::GameObject& customer, bool orderWasAtStations) {
  engine::GameObject& cloud = engine.world().create("AngryLeave");
  engine::Vec3 at = customer.position();
  cloud.setPosition({at.x + kAboveSeat.x, at.y + kAboveSeat.y, at.z});
  auto& sprite = cloud.add<engine::SpriteRenderer>();
  sprite.sprite.picture = "art/angry_cloud.svg";
  sprite.sprite.size = kCloudSize;
  sprite.sortingOrder = kCloudOrder;
  auto& grumble = cloud.add<engine::AudioSource>();
  grumble.clip = "sounds/huff.wav";
  cloud.add<AngryPuff>();
  if (!orderWasAtStations) return;
  if (engine::GameObject* note = engine.world().find("LeaveNotice"))
    if (auto* notice = note->get<LeaveNotice>()) notice->show();
}

void AngryPuff::onFirstFrame() {
  // Each update works out the height from this start instead of adding to the last one, so the
  // frame rate does not change the path.
  from_ = gameObject().position();
  if (auto* grumble = gameObject().get<engine::AudioSource>()) grumble->play();
}

void AngryPuff::onUpdate() {
  age_ += engine().clock().deltaTime();
  float t = std::min(age_ / kLifeSeconds, 1.0f);
  float rise = engine::applyEase(engine::Ease::OutQuad, t) * kRise;
  gameObject().setPosition({from_.x, from_.y + rise, from_.z});
  // A pop in, then a slow fade over the second half.
  float grow = std::min(1.0f, 0.6f + age_ * 4);
  // Starts at 0.6 of full size and reaches 1 after 0.1 seconds.
  gameObject().setLocalScale({grow, grow, 1});
  // Full alpha up to t = 0.5, then down in a line: t = 0.75 gives 0.5, and t = 1 gives 0.
  tintAll(gameObject(), t < 0.5f ? 1 : 1 - (t - 0.5f) * 2);
  if (t >= 1) gameObject().destroy();
}

void LeaveNotice::show() {
  // A second call while the note is up starts the full time again.
  left_ = kShowSeconds;
  setAlpha(1);
}

void LeaveNotice::onUpdate() {
  if (left_ <= 0) return;
  // Real time: the note must go away even when the level is paused or over.
  left_ -= engine().clock().unscaledDeltaTime();
  // Opaque until kFadeSeconds remain; 0.15 seconds left gives 0.5. The update that takes left_ to
  // zero or below still sets alpha 0 before the early return takes over.
  setAlpha(std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f));
}

void LeaveNotice::setAlpha(float alpha) {
  tintAll(gameObject(), alpha);
}

}  // namespace game
