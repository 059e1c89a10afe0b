/*
 * Each call looks its tween up again through Tweens::find, so an empty or outdated handle changes
 * nothing, and the setters still return it for chaining.
 */
#include "platform/tween/tween_ref.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/tweens.h"

namespace engine {

namespace {
// Negative counts all become -1, which Tweens reads as forever; 0 becomes 1, so the total length
// is never zero cycles.
int cycleCount(int count) {
  return count < 0 ? -1 : std::max(1, count);
}
}  // namespace

TweenRef TweenRef::setEase(Ease ease) const {
  if (auto* t = tweens_ ? tweens_->find(*this) : nullptr) t->ease = ease;
  return *this;
}

TweenRef TweenRef::setDelay(float seconds) const {
  auto* t = tweens_ ? tweens_->find(*this) : nullptr;
  // Once started, a tween no longer looks at its delay, so a late change is dropped. NaN and
  // negative delays become 0.
  if (t && !t->started) t->delay = std::isnan(seconds) ? 0.0f : std::max(0.0f, seconds);
  return *this;
}

TweenRef TweenRef::setLoops(int count) const {
  if (auto* t = tweens_ ? tweens_->find(*this) : nullptr) t->loops = cycleCount(count);
  return *this;
}

TweenRef TweenRef::setLoops(int count, LoopType type) const {
  if (auto* t = tweens_ ? tweens_->find(*this) : nullptr) {
    t->loops = cycleCount(count);
    t->loopType = type;
  }
  return *this;
}

TweenRef TweenRef::setUpdate(bool unscaled) const {
  if (auto* t = tweens_ ? tweens_->find(*this) : nullptr) t->unscaled = unscaled;
  return *this;
}

TweenRef TweenRef::onStart(std::function<void()> callback) const {
  if (auto* t = tweens_ ? tweens_->find(*this) : nullptr) t->onStart = std::move(callback);
  return *this;
}

TweenRef TweenRef::onComplete(std::function<void()> callback) const {
  if (auto* t = tweens_ ? tweens_->find(*this) : nullptr) t->onComplete = std::move(callback);
  return *this;
}

bool TweenRef::isActive() const {
  return tweens_ && tweens_->find(*this);
}

void TweenRef::kill(bool complete) const {
  // find has vouched for the index here; Tweens::kill itself does not check the generation.
  if (isActive()) tweens_->kill(index_, complete);
}

}  // namespace engine
