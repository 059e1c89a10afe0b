#pragma once

#include <functional>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/time/delayed_calls.h"
#include "platform/time/routine.h"
#include "platform/time/routine_runner.h"

namespace engine {

class Behaviour;
class Engine;

// Named delayed calls and timed routines of behaviours, in scaled game time. Both run in the
// Scheduled phase of the frame (after the per-frame hooks, before tweens): first the delayed
// calls that are due, then the routines whose wait is over. Game code reaches this through
// Behaviour::invoke / startRoutine; the rest is for the engine and tests.
class Scheduler {
 public:
  explicit Scheduler(Engine& engine);

  void invoke(Behaviour& owner, std::string_view method, float delaySeconds) {
    calls_.invoke(owner, method, delaySeconds);
  }
  void cancelInvoke(const Behaviour& owner, std::string_view method) { calls_.cancelInvoke(owner, method); }
  void cancelInvoke(const Behaviour& owner) { calls_.cancelInvoke(owner); }
  bool isInvoking(const Behaviour& owner, std::string_view method) const {
    return calls_.isInvoking(owner, method);
  }
  // For engine code: runs `action` after `seconds` of game time unless `owner` (a component)
  // is destroyed first. Capture handles in `action`, not raw pointers.
  CallId after(ComponentHandle owner, float seconds, std::function<void()> action) {
    return calls_.after(owner, seconds, std::move(action));
  }
  void cancel(CallId id) { calls_.cancel(id); }
  size_t pendingCalls() const { return calls_.pendingCount(); }

  RoutineId startRoutine(Behaviour& owner, Routine routine) {
    return routines_.start(owner, std::move(routine));
  }
  void stopRoutine(RoutineId id) { routines_.stop(id); }
  void stopAllRoutines(const Behaviour& owner) { routines_.stopAll(owner); }
  bool isRunning(RoutineId id) const { return routines_.isRunning(id); }
  size_t runningRoutines() const { return routines_.runningCount(); }

  // The Scheduled phase of the frame.
  void update();

 private:
  DelayedCalls calls_;
  RoutineRunner routines_;
};

}  // namespace engine
