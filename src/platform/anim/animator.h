#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/log/warn_once.h"
#include "platform/render/sprite.h"

namespace engine {

// What a track animates, on the object the track's path leads to.
enum class AnimatedProperty {
  PositionX,
  PositionY,  // local position
  RotationZ,  // local Euler z, degrees
  ScaleX,
  ScaleY,
  Scale,  // local scale (Scale sets x and y together)
  TintR,
  TintG,
  TintB,
  TintA,        // SpriteRenderer or Image colour
  SpriteFrame,  // index into the track's frames
};

struct Keyframe {
  float time = 0;
  float value = 0;
};

struct AnimationTrack {
  // Path from the animator's object: child names separated by '/', "" for the object itself.
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionY;
  std::vector<Keyframe> keys;  // sorted by time; values between keys are eased smoothly
  bool stepped = false;        // hold each key's value until the next (no blending)
  std::vector<Sprite> frames;  // for SpriteFrame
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
//
// Each step advances the state's time by the frame time times the state's speed, writes every
// track's value at the new time, then calls the events whose time was passed, each at most
// once per step (a loop wrap or a long frame does not skip one, nor call it twice). A looping
// state wraps; a non-looping one goes on with `next` (the time left over carried into it) or
// holds its last pose and stops writing. An event that plays another state ends the step.
class Animator : public Cloneable<Animator> {
 public:
  Animator() = default;
  // A copy starts its own life: it plays its default state (or the one asked for before it
  // first ran) from the beginning, as a fresh copy of a template does.
  Animator(const Animator& other);

  ComponentFamily family() const override { return ComponentFamily::Animator; }

  std::shared_ptr<const AnimatorController> controller;
  bool unscaledTime = false;  // UI that keeps moving while the game is paused

  // Starts a state from its beginning; an unknown name logs a warning and changes nothing.
  void play(std::string_view state);
  const std::string& currentState() const { return state_; }
  float stateTime() const { return time_; }
  // A non-looping state reached its end with nowhere to go on to.
  bool finished() const { return finished_; }

  // Engine-internal: advance by dt, apply the tracks, fire the events passed.
  void advance(float dt);

 private:
  void enter(const std::string& state);
  // Runs the current state for `seconds`; the seconds left over when it ended and handed on
  // to its `next`, else nothing.
  std::optional<float> run(const AnimationState& state, float seconds);
  void applyTracks(const AnimationState& state);
  // The object each track of the state leads to (null where its path leads nowhere).
  const std::vector<GameObject*>& trackTargets(const AnimationState& state);
  // Calls the events with a time in (from, to] ([from, to] from the state's start),
  // skipping those already called in this step. False when an event played another state
  // or switched the animator off.
  bool fireEvents(const AnimationState& state, float from, float to, bool fromStart,
                  std::vector<bool>& called);
  void callEvent(const AnimationState& state, const AnimationEvent& event);
  void warnOnce(const std::string& key, const std::string& message);

  std::string state_;
  float time_ = 0;
  bool started_ = false;
  bool startDue_ = true;  // events at the state's time 0 have not been called yet
  bool finished_ = false;
  unsigned plays_ = 0;  // counts state changes, so an event that changes the state is seen
  WarnOnce<> warned_;
  // Where the tracks of the state last run lead, worked out again only when the hierarchy
  // changed since (World::hierarchyVersion) or another state runs: following a path compares
  // names of children at every step, for every track, every frame. The controller is held so
  // that its states cannot be freed and another built at the same address.
  struct TrackTargets {
    std::shared_ptr<const AnimatorController> controller;
    const AnimationState* state = nullptr;
    uint64_t hierarchyVersion = 0;
    std::vector<GameObject*> objects;
  };
  TrackTargets targets_;
};

}  // namespace engine
