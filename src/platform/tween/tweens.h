#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_ref.h"
#include "platform/tween/tween_track.h"

namespace engine {

class Engine;

// What a tween gets unless it says otherwise. Changing these affects tweens made afterwards.
struct TweenDefaults {
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
};

// Tweens of object transforms and of plain values, run in the Tweens phase of the frame in
// scaled game time (so they stand still at time scale 0, unless set to real time).
//
// Timing: a tween made during frame N first moves in frame N+1 (the time of frame N had passed
// before it was made). It waits out its delay, then starts: reads its start value, fires
// onStart, and moves for `duration` seconds per cycle; a duration of 0.001 s thus ends in the
// next frame. At its end it lands exactly on the target and fires onComplete.
// A tween whose object is destroyed (or being destroyed) stops silently, without callbacks.
// Tweens of inactive objects keep running.
class Tweens {
 public:
  explicit Tweens(Engine& engine);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  TweenRef moveTo(ObjectRef object, Vec3 worldTarget, float duration);
  TweenRef localMoveTo(ObjectRef object, Vec3 localTarget, float duration);
  TweenRef localMoveX(ObjectRef object, float x, float duration);
  TweenRef localMoveY(ObjectRef object, float y, float duration);
  TweenRef scaleTo(ObjectRef object, Vec3 localScale, float duration);
  TweenRef localRotateTo(ObjectRef object, Vec3 localEulerDegrees, float duration,
                         RotateMode mode = RotateMode::Shortest);
  // Moves to `localTarget` while hopping `jumpCount` times, each hop `power` high; ends exactly
  // on the target.
  TweenRef localJump(ObjectRef object, Vec3 localTarget, float power, int jumpCount, float duration);
  // Calls `setter` with a value going from `from` to `to` (UI fades, counters). It stops with
  // `owner` like any tween of that object; an empty owner means it always runs to its end.
  TweenRef tweenFloat(ObjectRef owner, float from, float to, float duration,
                      std::function<void(float)> setter);

  // Kills every tween of `object` (its value tweens too) where it stands; with `complete`,
  // each jumps to its end and fires onComplete.
  void killAll(ObjectRef object, bool complete = false);
  size_t activeCount() const;

  TweenDefaults& defaults() { return defaults_; }

  // The Tweens phase of the frame.
  void update();

 private:
  friend class TweenRef;
  struct Tween {
    TweenTrack track;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    double waited = 0;   // time spent in the delay
    double elapsed = 0;  // time since the start
    bool started = false;
    uint64_t madeInFrame = 0;
  };
  struct Slot {
    uint32_t generation = 1;
    bool active = false;
    Tween tween;
  };
  // Defers freeing killed tweens while tween code runs: a callback may kill the tween (or
  // destroy the object) whose callback or setter is running right now.
  class Busy;

  TweenRef make(TweenTrack track, float duration);
  Tween* find(const TweenRef& ref);
  const Tween* find(const TweenRef& ref) const;
  void advance(uint32_t index, double dt);
  bool startAfterDelay(uint32_t index, double& dt);
  void applyAt(Tween& tween);
  bool reachedEnd(const Tween& tween) const;
  void complete(uint32_t index);
  void kill(uint32_t index, bool complete);
  void deactivate(uint32_t index);
  void releaseKilled();

  Engine& engine_;
  TweenDefaults defaults_;
  std::deque<Slot> slots_;  // a deque: callbacks may add tweens while a Slot& is held
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> killed_;
  int busy_ = 0;
};

}  // namespace engine
