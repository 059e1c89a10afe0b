#pragma once

#include "platform/core/behaviour.h"
#include "platform/time/routine.h"

namespace game {

// Makes the picture of its own object blink for ever: hidden and shown in turn, each phase a
// fresh random length of up to a second of game time (so it stands still while paused).
class BlinkEffect : public engine::Cloneable<BlinkEffect, engine::Behaviour> {
 public:
  void onFirstFrame() override;

 private:
  engine::Routine blinkEffect();
  // Tints the object's sprite (world) or image (canvas) white with this alpha.
  void setAlpha(float alpha);

  float time = 0;  // length of the current phase, seconds
};

}  // namespace game
