/*
 * Moves one value from start to end on behalf of a tween. readStart fixes both ends when the tween
 * starts, apply then writes a value for each progress, and applyExactEnd places the last one.
 * Float tweens skip the object and pass the x component to their setter.
 */
#include "platform/tween/tween_track.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace engine {

namespace {

// The same angle within (-180, 180]: the short way round.
float shortestTurn(float degrees) {
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350 becomes
  // -10, and -180 becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// One hop of a jump: 0 at both ends, 1 at the top, a parabola like a thrown object.
float hop(float phase) {
  // Whole phases give 0, so consecutive jumps touch the ground between them; 1.5 is the top of the
  // second.
  float u = phase - std::floor(phase);
  return 4 * u * (1 - u);
}

}  // namespace

bool TweenTrack::targetAlive() const {
  if (kind == TweenKind::Float && !target.world()) return true;  // an owner-less value tween
  GameObject* o = target.get();
  return o && !o->destroyPending();
}

// Axis tweens read the whole local position too, as write picks out their own axis.
Vec3 TweenTrack::read(const GameObject& object) const {
  switch (kind) {
    case TweenKind::Position:
      return object.position();
    case TweenKind::LocalScale:
      return object.localScale();
    case TweenKind::LocalRotation:
      return object.localEulerAngles();
    case TweenKind::LocalPosition:
    case TweenKind::LocalX:
    case TweenKind::LocalY:
    case TweenKind::LocalJump:
    case TweenKind::Float:
      return object.localPosition();
  }
  return {};
}

void TweenTrack::write(GameObject& object, Vec3 value) const {
  Vec3 p = object.localPosition();
  switch (kind) {
    case TweenKind::Position:
      object.setPosition(value);
      break;
    case TweenKind::LocalScale:
      object.setLocalScale(value);
      break;
    case TweenKind::LocalRotation:
      object.setLocalEulerAngles(value);
      break;
    case TweenKind::LocalPosition:
    case TweenKind::LocalJump:
      object.setLocalPosition(value);
      break;
    // Only their own axis: another tween may be moving the other one at the same time.
    case TweenKind::LocalX:
      object.setLocalPosition({value.x, p.y, p.z});
      break;
    case TweenKind::LocalY:
      object.setLocalPosition({p.x, value.y, p.z});
      break;
    case TweenKind::Float:
      break;
  }
}

// The short way may leave the usual range: from 350 to a goal of 10 the turn is 20, so end is 370
// and the angle never swings back through 180.
void TweenTrack::readStart() {
  if (kind == TweenKind::Float) return;  // its start was given
  GameObject* o = target.get();
  if (!o) return;
  start = read(*o);
  end = goal;
  if (kind == TweenKind::LocalRotation && rotateMode == RotateMode::Shortest)
    end = start + Vec3{shortestTurn(goal.x - start.x), shortestTurn(goal.y - start.y),
                       shortestTurn(goal.z - start.z)};
}

void TweenTrack::apply(float eased, float linear) {
  Vec3 value = start + (end - start) * eased;
  if (kind == TweenKind::Float) {
    if (setter) setter(value.x);
    return;
  }
  GameObject* o = target.get();
  if (!o) return;
  // Linear progress keeps the hops evenly timed whatever the ease: with two jumps, 0.25 is the top
  // of the first.
  if (kind == TweenKind::LocalJump) value.y += jumpPower * hop(linear * static_cast<float>(jumpCount));
  write(*o, value);
}

// Writes goal rather than end, since a rotation may have headed for 370 when 10 was asked for.
void TweenTrack::applyExactEnd(bool atGoal) {
  Vec3 value = atGoal ? goal : start;
  if (kind == TweenKind::Float) {
    if (setter) setter(value.x);
    return;
  }
  if (GameObject* o = target.get()) write(*o, value);
}

}  // namespace engine
