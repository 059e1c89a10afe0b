#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/tween/tween_ref.h"

namespace engine {

class GameObject;

enum class TweenKind : uint8_t {
  Position,
  LocalPosition,
  LocalX,
  LocalY,
  LocalScale,
  LocalRotation,
  LocalJump,
  Float
};

// The value a tween moves and how: reads the start value when the tween starts, then writes
// the value for each eased progress. Engine-internal, used by Tweens.
struct TweenTrack {
  TweenKind kind = TweenKind::Float;
  ObjectRef target;  // for Float: the owner, or empty for none
  Vec3 start;        // read when the tween starts (Float: set when it is made)
  Vec3 end;          // where the interpolation heads (the shortest way round for rotations)
  Vec3 goal;         // the exact value the tween ends on
  RotateMode rotateMode = RotateMode::Shortest;
  float jumpPower = 0;
  int jumpCount = 1;
  std::function<void(float)> setter;  // Float only

  // Whether the tween can still run: its object (if it has one) is there and not being destroyed.
  bool targetAlive() const;
  void readStart();
  // `eased` drives the value; `linear` (the un-eased progress) drives the arcs of jumps.
  void apply(float eased, float linear);
  // Lands exactly on the goal (or back on the start, the end of an even yoyo).
  void applyExactEnd(bool atGoal);

 private:
  void write(GameObject& object, Vec3 value) const;
  Vec3 read(const GameObject& object) const;
};

}  // namespace engine
