/*
 * Turns an animation track into a change on an object: findTrackTarget walks a path of child names
 * down the hierarchy, and applyTrack evaluates the track's keys at a time and writes the result
 * there. Transform properties are written directly, while tints and sprite frames go to a
 * SpriteRenderer or, without one, an Image. Nothing is kept between calls, so each call works from
 * its arguments and the target's present values.
 */
#include "platform/anim/track_target.h"

#include <cmath>

#include "platform/anim/animation_curve.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace engine {

namespace {

GameObject* childNamed(GameObject& parent, std::string_view name) {
  for (GameObject* child : parent.children())
    if (child->name() == name) return child;
  return nullptr;
}

// Alpha is the default case, so callers must pass a tint property: any other one would land in the
// alpha channel.
float* tintChannel(Color& c, AnimatedProperty p) {
  switch (p) {
    case AnimatedProperty::TintR:
      return &c.r;
    case AnimatedProperty::TintG:
      return &c.g;
    case AnimatedProperty::TintB:
      return &c.b;
    default:
      return &c.a;
  }
}

bool applyTint(GameObject& target, AnimatedProperty p, float value) {
  // With both components on one object only the SpriteRenderer is tinted, the same preference
  // applyFrame has.
  if (auto* sprite = target.get<SpriteRenderer>()) {
    *tintChannel(sprite->color, p) = value;
    return true;
  }
  if (auto* image = target.get<Image>()) {
    *tintChannel(image->color, p) = value;
    return true;
  }
  return false;
}

// Pictures never blend: the whole part of the track's value picks the frame, kept within the
// list. Smooth keys from 0 to 2 run through frames 0, 1 and 2; stepped keys show exactly the
// frame each key names.
bool applyFrame(const AnimationTrack& track, GameObject& target, float time) {
  if (track.frames.empty()) return true;  // nothing to show; not the object's fault
  float value = evaluateKeys(track.keys, time, track.stepped);
  int last = static_cast<int>(track.frames.size()) - 1;
  // The small addition keeps rounding from holding a frame back: 1.99995 becomes 2.00005 and gives
  // frame 2, not 1. A NaN or infinite value gives frame 0.
  int index = std::isfinite(value) ? static_cast<int>(std::floor(value + 1e-4f)) : 0;
  index = index < 0 ? 0 : (index > last ? last : index);
  const Sprite& frame = track.frames[static_cast<size_t>(index)];
  if (auto* sprite = target.get<SpriteRenderer>()) {
    sprite->sprite = frame;
    return true;
  }
  if (auto* image = target.get<Image>()) {
    image->sprite = frame;
    return true;
  }
  return false;
}

}  // namespace

GameObject* findTrackTarget(GameObject& from, std::string_view path) {
  GameObject* at = &from;
  while (at && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    // For "arm/hand" the name is "arm" and the path becomes "hand"; after the last name the path
    // is empty, which ends the loop.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (!name.empty()) at = childNamed(*at, name);  // "a//b" and a trailing '/' mean "a/b"
  }
  return at;
}

bool applyTrack(const AnimationTrack& track, GameObject& target, float time) {
  // Without keys the curve would read 0 and move or shrink the object, so it is left as it is and
  // counts as applied.
  if (track.keys.empty()) return true;
  if (track.property == AnimatedProperty::SpriteFrame) return applyFrame(track, target, time);
  float value = evaluateKeys(track.keys, time, track.stepped);
  // Read first because the setters take whole vectors: the axes the track does not animate are
  // written back unchanged.
  Vec3 position = target.localPosition();
  Vec3 scale = target.localScale();
  switch (track.property) {
    case AnimatedProperty::PositionX:
      target.setLocalPosition({value, position.y, position.z});
      return true;
    case AnimatedProperty::PositionY:
      target.setLocalPosition({position.x, value, position.z});
      return true;
    case AnimatedProperty::RotationZ: {
      Vec3 euler = target.localEulerAngles();
      target.setLocalEulerAngles({euler.x, euler.y, value});
      return true;
    }
    case AnimatedProperty::ScaleX:
      target.setLocalScale({value, scale.y, scale.z});
      return true;
    case AnimatedProperty::ScaleY:
      target.setLocalScale({scale.x, value, scale.z});
      return true;
    case AnimatedProperty::Scale:
      target.setLocalScale({value, value, scale.z});
      return true;
    case AnimatedProperty::TintR:
    case AnimatedProperty::TintG:
    case AnimatedProperty::TintB:
    case AnimatedProperty::TintA:
      return applyTint(target, track.property, value);
    case AnimatedProperty::SpriteFrame:
      break;
  }
  return true;
}

}  // namespace engine
