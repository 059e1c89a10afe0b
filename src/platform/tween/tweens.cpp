/*
 * Keeps tweens in reusable slots and moves them on once per update. make fills a slot and returns
 * a TweenRef with its index and generation, which find checks on each later use. A tween waits out
 * its delay, reads its start value and fires onStart, then is written at its eased progress until
 * complete lands it and fires onComplete. Ending a tween only marks its slot inactive; clearing
 * and reuse wait until no Busy is left.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine.h"

namespace engine {

namespace {

// Frame times are floats: a 1 s tween must not need one frame more because sixty sixtieths
// added up to 0.99999994.
constexpr double kTimeSlack = 1e-6;

}  // namespace

// Counts the update, killAll and completing kill calls in progress. A callback may kill the very
// tween being advanced, so its slot must stay uncleared and out of freeSlots_ until the outermost
// Busy ends; otherwise the callers would go on with a cleared or reused tween.
class Tweens::Busy {
 public:
  explicit Busy(Tweens& tweens) : tweens_(tweens) { ++tweens_.busy_; }
  ~Busy() {
    if (--tweens_.busy_ == 0) tweens_.releaseKilled();
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  Tweens& tweens_;
};

Tweens::Tweens(Engine& engine) : engine_(engine) {}
Tweens::~Tweens() = default;

TweenRef Tweens::moveTo(ObjectRef object, Vec3 worldTarget, float duration) {
  return make({.kind = TweenKind::Position, .target = object, .goal = worldTarget}, duration);
}

TweenRef Tweens::localMoveTo(ObjectRef object, Vec3 localTarget, float duration) {
  return make({.kind = TweenKind::LocalPosition, .target = object, .goal = localTarget}, duration);
}

TweenRef Tweens::localMoveX(ObjectRef object, float x, float duration) {
  return make({.kind = TweenKind::LocalX, .target = object, .goal = {x, 0, 0}}, duration);
}

TweenRef Tweens::localMoveY(ObjectRef object, float y, float duration) {
  return make({.kind = TweenKind::LocalY, .target = object, .goal = {0, y, 0}}, duration);
}

TweenRef Tweens::scaleTo(ObjectRef object, Vec3 localScale, float duration) {
  return make({.kind = TweenKind::LocalScale, .target = object, .goal = localScale}, duration);
}

TweenRef Tweens::localRotateTo(ObjectRef object, Vec3 localEulerDegrees, float duration, RotateMode mode) {
  return make(
      {.kind = TweenKind::LocalRotation, .target = object, .goal = localEulerDegrees, .rotateMode = mode},
      duration);
}

// Counts below 1 become 1; with 0 the arc would vanish, as hop(0) is 0.
TweenRef Tweens::localJump(ObjectRef object, Vec3 localTarget, float power, int jumpCount, float duration) {
  return make({.kind = TweenKind::LocalJump,
               .target = object,
               .goal = localTarget,
               .jumpPower = power,
               .jumpCount = std::max(1, jumpCount)},
              duration);
}

// Both ends are given here because readStart leaves Float tweens alone.
TweenRef Tweens::tweenFloat(ObjectRef owner, float from, float to, float duration,
                            std::function<void(float)> setter) {
  return make({.kind = TweenKind::Float,
               .target = owner,
               .start = {from, 0, 0},
               .end = {to, 0, 0},
               .goal = {to, 0, 0},
               .setter = std::move(setter)},
              duration);
}

TweenRef Tweens::make(TweenTrack track, float duration) {
  if (!track.targetAlive()) return {};  // tweening a destroyed object: nothing to do
  // With a NaN duration the end test would be false forever. As 0, a tween with a finite loop
  // count ends in the update in which its delay runs out.
  if (std::isnan(duration) || duration < 0) {
    engine_.log().warning("tween of \"" + track.target.name() + "\": the duration " +
                          std::to_string(duration) + " is not a length of time; the tween ends at once");
    duration = 0;
  }
  uint32_t index;
  // releaseKilled raised the generation of a freed slot, so old handles to it do not match the new
  // tween.
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.active = true;
  slot.tween = Tween{};
  slot.tween.track = std::move(track);
  slot.tween.duration = duration;
  slot.tween.ease = defaults_.ease;
  slot.tween.loopType = defaults_.loopType;
  // update skips the tween during this frame, which leaves time for the chained setters to apply
  // before its first step.
  slot.tween.madeInFrame = engine_.clock().frameCount();
  return TweenRef(this, index, slot.generation);
}

Tweens::Tween* Tweens::find(const TweenRef& ref) {
  if (ref.tweens_ != this || ref.index_ >= slots_.size()) return nullptr;
  Slot& slot = slots_[ref.index_];
  // The active test is needed besides the generation, which rises only later, in releaseKilled.
  return slot.active && slot.generation == ref.generation_ ? &slot.tween : nullptr;
}

const Tweens::Tween* Tweens::find(const TweenRef& ref) const {
  return const_cast<Tweens*>(this)->find(ref);
}

size_t Tweens::activeCount() const {
  return static_cast<size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.active; }));
}

void Tweens::update() {
  Busy busy(*this);
  const uint64_t frame = engine_.clock().frameCount();
  const double scaled = engine_.clock().deltaTime();
  const double unscaled = engine_.clock().unscaledDeltaTime();
  // By index: callbacks may add tweens. Those made this frame wait for the next one.
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    if (!slot.active || slot.tween.madeInFrame >= frame) continue;
    advance(i, slot.tween.unscaled ? unscaled : scaled);
  }
}

void Tweens::advance(uint32_t index, double dt) {
  Tween& tween = slots_[index].tween;
  // A tween whose object is gone ends without onComplete.
  if (!tween.track.targetAlive()) return deactivate(index);
  if (!tween.started && !startAfterDelay(index, dt)) return;
  // onStart may have killed the tween or destroyed its object.
  if (!slots_[index].active) return;
  if (!tween.track.targetAlive()) return deactivate(index);
  tween.elapsed += dt;
  if (reachedEnd(tween))
    complete(index);
  else
    applyAt(tween);
}

// Returns false while the delay lasts. With a delay of 0.1, 0.09 already waited and a dt of 0.02,
// the tween starts and dt shrinks to the remaining 0.01.
bool Tweens::startAfterDelay(uint32_t index, double& dt) {
  Tween& tween = slots_[index].tween;
  tween.waited += dt;
  if (tween.waited + kTimeSlack < tween.delay) return false;
  // What is left of this frame after the delay already counts as tween time.
  dt = std::max(0.0, tween.waited - tween.delay);
  // Set before onStart runs, so a completing kill from that callback does not start the tween a
  // second time.
  tween.started = true;
  tween.track.readStart();
  if (tween.onStart) std::exchange(tween.onStart, nullptr)();
  return true;
}

bool Tweens::reachedEnd(const Tween& tween) const {
  if (tween.loops < 0) return false;
  // The length covers all cycles: 3 loops of 2 s end at 6 s.
  return tween.elapsed + kTimeSlack >= static_cast<double>(tween.duration) * tween.loops;
}

// Finds the cycle and the place in it. For a yoyo of 2 s, elapsed 2.5 is cycle 1 at 0.25, run
// backwards, so linear is 0.75. Mirroring comes before easing, so the way back retraces the same
// curve.
void Tweens::applyAt(Tween& tween) {
  if (tween.duration <= 0) return tween.track.applyExactEnd(true);  // a zero-length tween looping forever
  const double duration = tween.duration;
  // Forever loops keep their clock small, where doubles stay precise; two cycles keep the yoyo phase.
  if (tween.loops < 0 && tween.elapsed >= 2 * duration)
    tween.elapsed = std::fmod(tween.elapsed, 2 * duration);
  const double cycle = std::floor(tween.elapsed / duration);
  const float inCycle = static_cast<float>((tween.elapsed - cycle * duration) / duration);
  const bool backwards = tween.loopType == LoopType::Yoyo && static_cast<int64_t>(cycle) % 2 == 1;
  const float linear = backwards ? 1 - inCycle : inCycle;
  tween.track.apply(applyEase(tween.ease, linear), linear);
}

// An even yoyo ends where it began: 2 loops go out and back, 3 end on the goal.
void Tweens::complete(uint32_t index) {
  Tween& tween = slots_[index].tween;
  const bool endsBackAtStart = tween.loopType == LoopType::Yoyo && tween.loops > 0 && tween.loops % 2 == 0;
  tween.track.applyExactEnd(!endsBackAtStart);
  // Taken out and called last, so the tween's handle is already inactive inside the callback,
  // which may freely start a follow-up tween.
  std::function<void()> onComplete = std::exchange(tween.onComplete, nullptr);
  deactivate(index);
  if (onComplete) onComplete();
}

// Without toEnd no callback fires. With it, the tween lands on its end at once, unless its object
// is gone; then it just ends.
void Tweens::kill(uint32_t index, bool toEnd) {
  if (!slots_[index].active) return;
  if (!toEnd) return deactivate(index);
  Busy busy(*this);
  Tween& tween = slots_[index].tween;
  if (!tween.track.targetAlive()) return deactivate(index);
  if (!tween.started) {
    // Completing a tween that never started still starts it, so onStart and onComplete pair up.
    tween.started = true;
    tween.track.readStart();
    if (tween.onStart) std::exchange(tween.onStart, nullptr)();
    // onStart may have killed the tween, and then onComplete must not fire.
    if (!slots_[index].active) return;
  }
  complete(index);
}

void Tweens::killAll(ObjectRef object, bool complete) {
  if (!object.world()) return;  // an empty handle names no object (and must not match owner-less tweens)
  // Holds freed slots back until the loop is over, even when completing runs callbacks.
  Busy busy(*this);
  for (uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].active && slots_[i].tween.track.target == object) kill(i, complete);
}

// From here on find refuses the tween's handles, though its data stays until releaseKilled, which
// runs at once when no Busy exists.
void Tweens::deactivate(uint32_t index) {
  slots_[index].active = false;
  killed_.push_back(index);
  if (busy_ == 0) releaseKilled();
}

void Tweens::releaseKilled() {
  // Moved out first: clearing a tween destroys its callbacks, and destructors of what they
  // captured may kill further tweens, which adds to killed_ during the loop.
  std::vector<uint32_t> killed = std::move(killed_);
  killed_.clear();
  for (uint32_t index : killed) {
    Slot& slot = slots_[index];
    slot.tween = Tween{};
    ++slot.generation;
    // Offered for reuse last, once the slot is empty and its old handles no longer match.
    freeSlots_.push_back(index);
  }
}

}  // namespace engine
