#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/ease.h"

namespace engine {

class Tweens;

// Restart: each cycle starts again from the value read when the tween started.
// Yoyo: every second cycle runs back, mirrored in time.
enum class LoopType : uint8_t { Restart, Yoyo };

// Shortest: each Euler angle turns the short way to the target (never more than half a turn).
// FastBeyond360: the angles are tweened as plain numbers, so a z target of -360 from 0 makes
// one full turn and ends at exactly -360.
enum class RotateMode : uint8_t { Shortest, FastBeyond360 };

// A generation-checked handle to a tween. Once the tween has ended or was killed the handle is
// inactive and every call through it does nothing, so game code may keep it as long as it likes.
// The setters return the handle, for chaining:
//
//   tweens.localMoveY(panel, 170, 1.0f).setEase(Ease::OutBounce).onComplete([panel] { ... });
//
// Callbacks must capture handles (ObjectRef, ComponentRef, TweenRef), never raw pointers: they
// run frames later, when the objects they name may be gone.
class TweenRef {
 public:
  TweenRef() = default;

  // Settings take effect from the next frame; the delay only before the tween has started.
  TweenRef setEase(Ease ease) const;
  TweenRef setDelay(float seconds) const;
  // `count` cycles in all (0 and 1 both mean once), -1 forever. Without a type the Tweens
  // default loop type applies.
  TweenRef setLoops(int count) const;
  TweenRef setLoops(int count, LoopType type) const;
  // Real time instead of game time: for UI feedback that moves while the game is paused.
  TweenRef setUpdate(bool unscaled = true) const;
  // Fires when the tween actually starts, after its delay, once its start value is read.
  TweenRef onStart(std::function<void()> callback) const;
  // Fires in the Tweens phase of the frame in which the tween reaches its end (not when it is
  // killed without completing, nor when its object is destroyed).
  TweenRef onComplete(std::function<void()> callback) const;

  bool isActive() const;
  // Stops the tween where it stands; with `complete`, jumps to its end and fires onComplete.
  void kill(bool complete = false) const;

 private:
  friend class Tweens;
  TweenRef(Tweens* tweens, uint32_t index, uint32_t generation)
      : tweens_(tweens), index_(index), generation_(generation) {}

  Tweens* tweens_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
