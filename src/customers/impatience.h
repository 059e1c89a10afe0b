#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace game {

// How a waiting customer shows the order's countdown, beside the countdown on the bubble's
// child 1: the bar turns from green through amber to red as it drains, the face turns cross
// when little time is left, and in the last seconds the bubble wobbles. It only shows; the
// countdown itself (IndTimer) decides when the order is lost.
class Impatience : public engine::Cloneable<Impatience, engine::Behaviour> {
 public:
  void onUpdate() override;

  engine::ObjectRef Bar;  // the countdown's bar (sliced; its drawn height is the time left)

  void visitRefs(engine::RefVisitor& v) override { v(Bar); }

  // Shares of the full bar at which the look changes.
  static constexpr float kAmberAt = 0.55f;
  static constexpr float kRedAt = 0.25f;      // turning red from here
  static constexpr float kFullRedAt = 0.12f;  // all red: the last seconds read as red, not orange
  static constexpr float kCrossAt = 0.35f;
  static constexpr float kWobbleAt = 0.18f;

  // The bar's colour for the share of time left (1 full, 0 empty).
  static engine::Color colourFor(float left);

 private:
  void showFace(bool cross);
  engine::GameObject* customer() const;

  float full_ = 0;
  float time_ = 0;
  bool cross_ = false;
  std::string calmFace_;
};

}  // namespace game
