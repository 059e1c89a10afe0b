#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/handle.h"
#include "platform/time/routine.h"

namespace engine {

class Behaviour;
class Clock;
class Log;

using RoutineId = uint64_t;  // 0 is never used, so it can stand for "no routine"

// Runs the timed routines of behaviours and owns their coroutine frames.
//
// Unity semantics: a routine keeps running while its behaviour is disabled, but stops when the
// behaviour or its object is destroyed (a destroy request counts) or the object is no longer
// active in the hierarchy; those checks happen in the Scheduled phase. A routine cannot be
// started on an inactive object. A stopped routine's frame is destroyed (its locals' destructors
// run) at once, or, when it is the one running, as soon as it reaches its next co_await or end.
class RoutineRunner {
 public:
  RoutineRunner(const Clock& clock, Log& log) : clock_(clock), log_(log) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs the first step now (up to the first co_await). Returns 0 when the routine did not
  // start (inactive or destroyed owner, empty routine).
  RoutineId start(Behaviour& owner, Routine routine);
  void stop(RoutineId id);
  void stopAll(const Behaviour& owner);
  bool isRunning(RoutineId id) const;
  size_t runningCount() const;

  // Resumes every routine whose wait is over.
  void resumeDue();

 private:
  struct Entry {
    RoutineId id = 0;
    ComponentHandle owner;
    Routine::Handle frame;  // empty once finished or stopped
    RoutineWait::Kind waitKind = RoutineWait::Kind::NextFrame;
    double due = 0;
    uint64_t waitingSinceFrame = 0;
    bool running = false;  // on the call stack right now: may not be destroyed yet
    bool stopRequested = false;
  };

  void step(size_t index);
  void noteWait(Entry& entry);
  bool isDue(const Entry& entry) const;
  void reportFailure(const Entry& entry);
  void requestStop(size_t index);
  void finish(size_t index);

  const Clock& clock_;
  Log& log_;
  std::vector<Entry> entries_;
  RoutineId nextId_ = 1;
  int startDepth_ = 0;
  bool warnedDeepStart_ = false;
};

}  // namespace engine
