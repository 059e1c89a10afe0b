#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace game {

// The stand mixer at work, on the mixer's body. While the mixer runs (its off button shows) the
// head tilts down so the whisk sinks into the bowl, the whisk spins, the cream's streaks and the
// chunk bits swirl round, and the machine and bowl shake a little; when it stops the head tilts
// back up out of the pouring's way. It only moves pictures: the order's state stays with the
// station. Reads game time, so it stands still while the level is paused.
class MixerMotion : public engine::Cloneable<MixerMotion, engine::Behaviour> {
 public:
  void onFirstFrame() override;
  void onUpdate() override;

  // Set by the scene.
  engine::ObjectRef RunningSignal;  // shown exactly while the mixer runs (the off button)
  engine::ObjectRef Head;           // turns about the hinge on the column
  engine::ObjectRef HeadPicture;    // child of the head
  engine::ObjectRef Whisk;          // child of the head
  engine::ObjectRef Bowl;
  engine::ObjectRef MixedLayer;         // the mixed cream; its alpha says how much cream is in the bowl
  engine::ObjectRef Swirl;              // streaks over the mixed cream
  std::vector<engine::ObjectRef> Bits;  // chunk bits carried round in the cream

  // The head's tilt when raised, degrees (counter-clockwise, lifting the whisk out).
  static constexpr float kRaisedDegrees = 40;

  float lowered() const { return lowered_; }

  void visitRefs(engine::RefVisitor& v) override {
    v(RunningSignal);
    v(Head);
    v(HeadPicture);
    v(Whisk);
    v(Bowl);
    v(MixedLayer);
    v(Swirl);
    for (engine::ObjectRef& bit : Bits) v(bit);
  }

 private:
  void showLevel();
  void begin();
  void placeHead();
  void turn(float dt);
  void shake(bool running);
  void swirlCream(float mixedAlpha);

  bool wasRunning_ = false;
  float lowered_ = 0;  // 0 head up, 1 whisk in the bowl
  float phase_ = 0;    // the whisk's turn, radians
  float time_ = 0;
  engine::Vec3 bodyAt_{};
  engine::Vec3 bowlAt_{};
};

}  // namespace game
