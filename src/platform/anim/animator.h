#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace engine {

// What a track animates, on the object the track's path leads to.
enum class AnimatedProperty {
  PositionX, PositionY,      // local position
  RotationZ,                 // local Euler z, degrees
  ScaleX, ScaleY, Scale,     // local scale (Scale sets x and y together)
  TintR, TintG, TintB, TintA,  // SpriteRenderer or Image colour
  SpriteFrame,               // index into the track's frames
};

struct Keyframe {
  float time = 0;
  float value = 0;
};

struct AnimationTrack {
  // Path from the animator's object: child names separated by '/', "" for the object itself.
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionY;
  std::vector<Keyframe> keys;       // sorted by time; values between keys are eased smoothly
  bool stepped = false;             // hold each key's value until the next (no blending)
  std::vector<Sprite> frames;       // for SpriteFrame
};

// Calls a method of the behaviours on the animator's object when the state's time passes it.
struct AnimationEvent {
  float time = 0;
  std::string method;
  std::optional<int> argument;
};

struct AnimationState {
  std::string name;
  float length = 1;
  bool loop = true;
  float speed = 1;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
  std::string next;  // a state to go on with when a non-looping state ends ("" stays at the end)
};

struct AnimatorController {
  std::vector<AnimationState> states;
  std::string defaultState;
  const AnimationState* find(std::string_view name) const;
};

// Plays named states of a shared controller. Disabled, it stands still where it is.
class Animator : public Cloneable<Animator> {
 public:
  ComponentFamily family() const override { return ComponentFamily::Animator; }

  std::shared_ptr<const AnimatorController> controller;
  bool unscaledTime = false;  // UI that keeps moving while the game is paused

  // Starts a state from its beginning; an unknown name logs a warning and changes nothing.
  void play(std::string_view state);
  const std::string& currentState() const { return state_; }
  float stateTime() const { return time_; }

  // Engine-internal: advance by dt, apply the tracks, fire the events passed.
  void advance(float dt);

 private:
  std::string state_;
  float time_ = 0;
  bool started_ = false;
};

}  // namespace engine
