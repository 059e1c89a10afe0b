#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace game {

// A dialog that waits a moment before it comes in: the game decides at once (the dialog object
// is active from that frame on), but the player first sees the last reward land (the "+N" rising
// into the coin balance), then the shade fades in and the card pops up with a little overshoot.
// It only changes how the dialog looks; its buttons answer once the card is there.
class DialogEntrance : public engine::Cloneable<DialogEntrance, engine::Behaviour> {
 public:
  engine::ObjectRef shade;  // an image whose alpha fades in to shadeAlpha
  engine::ObjectRef card;   // scaled from nothing
  float shadeAlpha = 1;
  float delaySeconds = 1.1f;  // real time, from the moment the dialog is shown
  bool calm = false;          // reduced motion: the card grows plainly, without overshoot
  static constexpr float kPopSeconds = 0.35f;

  void onCreated() override { show(0); }
  void onUpdate() override;
  void visitRefs(engine::RefVisitor& v) override {
    v(shade);
    v(card);
  }

  // Sets the looks for this many seconds after the dialog was shown.
  void show(float seconds);

 private:
  float shownFor_ = 0;
};

}  // namespace game
