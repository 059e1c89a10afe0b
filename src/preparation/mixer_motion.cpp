#include "preparation/mixer_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "customers/order_kinds.h"
#include "level/machine_shop.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/ease.h"
#include "preparation/station_pictures.h"
#include "state/game_manager.h"
#include "state/player_choices.h"

namespace game {

namespace {

constexpr float kLowerSeconds = 0.45f;        // head down or up
constexpr float kTurnsPerSecond = 2.2f;       // the whisk
constexpr float kSwirlTurnsPerSecond = 0.7f;  // the cream, slower than the whisk
constexpr float kShake = 0.012f;              // world units, the machine's buzz
constexpr float kShakeHz = 23;
// The chunk bits ride round the cream's top on this ellipse (bowl-local units).
constexpr engine::Vec2 kBitsCentre{0, 0.36f};
constexpr engine::Vec2 kBitsRadius{0.48f, 0.09f};

void setAlpha(engine::GameObject* object, float alpha) {
  engine::Color c = tintOf(object);
  setTint(object, {c.r, c.g, c.b, alpha});
}

void setPicture(engine::GameObject* object, const std::string& picture) {
  if (!object) return;
  if (auto* sprite = object->get<engine::SpriteRenderer>()) sprite->sprite.picture = picture;
}

}  // namespace

void MixerMotion::onFirstFrame() {
  bodyAt_ = gameObject().localPosition();
  if (engine::GameObject* bowl = Bowl.get()) bowlAt_ = bowl->localPosition();
  showLevel();
  placeHead();
  swirlCream(0);
}

// Each machine level has its own colours; the shop may have sold a better one since.
void MixerMotion::showLevel() {
  std::string level = std::to_string(bestMachineOwned(engine().settings()));
  setPicture(&gameObject(), "art/mixer_body_" + level + ".svg");
  setPicture(HeadPicture.get(), "art/mixer_head_" + level + ".svg");
}

// A new mix: the bits show the chunk the bowl caught.
void MixerMotion::begin() {
  showLevel();
  std::string bit = order_art::chunk(GameManager::Instance(engine()).ChunkForEnd);
  for (const engine::ObjectRef& ref : Bits) setPicture(ref.get(), bit);
}

void MixerMotion::onUpdate() {
  float dt = engine().clock().deltaTime();
  engine::GameObject* signal = RunningSignal.get();
  bool running = signal != nullptr && signal->activeSelf();
  if (running && !wasRunning_) begin();
  wasRunning_ = running;

  float step = dt / kLowerSeconds;
  lowered_ = std::clamp(lowered_ + (running ? step : -step), 0.0f, 1.0f);
  time_ += dt;
  placeHead();
  // The whisk turns only once it is in the cream, and runs down as it comes out.
  if (running || lowered_ > 0) turn(dt * (running ? 1.0f : lowered_));
  shake(running && lowered_ >= 1);
  swirlCream(tintOf(MixedLayer.get()).a);
}

void MixerMotion::placeHead() {
  engine::GameObject* head = Head.get();
  if (!head) return;
  float down = engine::applyEase(engine::Ease::OutQuad, lowered_);
  head->setLocalEulerAngles({0, 0, kRaisedDegrees * (1 - down)});
}

void MixerMotion::turn(float dt) {
  phase_ =
      std::fmod(phase_ + dt * kTurnsPerSecond * 2 * std::numbers::pi_v<float>, 2 * std::numbers::pi_v<float>);
  // Seen from the side, a turning balloon whisk narrows and widens; it never quite vanishes.
  if (engine::GameObject* whisk = Whisk.get()) {
    float width = 0.25f + 0.75f * std::abs(std::cos(phase_));
    whisk->setLocalScale({width, 1, 1});
  }
}

void MixerMotion::shake(bool running) {
  // With reduced motion the machine stands still; the whisk still turns, so it reads as working.
  if (reducedMotionOn(engine().settings())) running = false;
  float buzz = running ? kShake * std::sin(time_ * kShakeHz * 2 * std::numbers::pi_v<float>) : 0;
  gameObject().setLocalPosition({bodyAt_.x + buzz, bodyAt_.y, bodyAt_.z});
  gameObject().setLocalEulerAngles({0, 0, running ? 40 * buzz : 0});
  if (engine::GameObject* bowl = Bowl.get())
    bowl->setLocalPosition({bowlAt_.x - 0.6f * buzz, bowlAt_.y, bowlAt_.z});
}

void MixerMotion::swirlCream(float mixedAlpha) {
  float alpha = std::clamp(mixedAlpha, 0.0f, 1.0f);
  float swirl = phase_ * kSwirlTurnsPerSecond / kTurnsPerSecond;
  if (engine::GameObject* streaks = Swirl.get()) {
    // Flipping the streaks to and fro reads as the cream turning in the bowl.
    streaks->setLocalScale({std::cos(swirl * 3), 1, 1});
    setAlpha(streaks, alpha * lowered_);
  }
  int count = static_cast<int>(Bits.size());
  for (int k = 0; k < count; ++k) {
    engine::GameObject* bit = Bits[k].get();
    if (!bit) continue;
    float a = swirl * 3 + 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(count);
    // The far side of the circle is higher and smaller.
    float depth = 0.8f + 0.2f * std::sin(a);
    bit->setLocalPosition(
        {kBitsCentre.x + kBitsRadius.x * std::cos(a), kBitsCentre.y - kBitsRadius.y * std::sin(a), 0});
    bit->setLocalScale({depth, depth, 1});
    setAlpha(bit, alpha);
  }
}

}  // namespace game
