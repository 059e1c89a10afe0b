#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace game {

// A customer whose countdown ran out leaves in a huff: where they sat, a storm cloud with a
// frown puffs up and fades, with a grumble. When their order was being made at the stations, a
// note on the top bar tells the player why the stations closed. Call before the customer goes.
void showAngryLeave(engine::Engine& engine, engine::GameObject& customer, bool orderWasAtStations);

// The cloud: rises and fades over its life, then removes itself.
class AngryPuff : public engine::Cloneable<AngryPuff, engine::Behaviour> {
 public:
  void onFirstFrame() override;
  void onUpdate() override;

  static constexpr float kLifeSeconds = 1.6f;
  static constexpr float kRise = 0.7f;

 private:
  engine::Vec3 from_{};
  float age_ = 0;
};

// The note on the top bar ("LeaveNotice"): kept active and invisible, shown for a few seconds
// at a time.
class LeaveNotice : public engine::Cloneable<LeaveNotice, engine::Behaviour> {
 public:
  void onCreated() override { setAlpha(0); }
  void onUpdate() override;
  void show();

  static constexpr float kShowSeconds = 2.8f;
  static constexpr float kFadeSeconds = 0.3f;

 private:
  void setAlpha(float alpha);
  float left_ = 0;
};

}  // namespace game
