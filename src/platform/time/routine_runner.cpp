#include "platform/time/routine_runner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/time/clock.h"

namespace engine {

namespace {

// See DelayedCalls: sums of float frame times fall a hair short of round numbers.
constexpr double kTimeSlack = 1e-5;
// Routines that start each other without ever waiting would recurse forever; past this depth the
// next one takes its first step in the next frame instead.
constexpr int kMaxNestedStarts = 16;

bool ownerCanRun(const ComponentHandle& owner) {
  Component* c = owner.getBase();
  if (!c || c->destroyPending()) return false;
  const GameObject& object = c->gameObject();
  return !object.destroyPending() && object.activeInHierarchy();
}

std::string ownerName(const ComponentHandle& owner) {
  Component* c = owner.getBase();
  return c ? "\"" + c->gameObject().name() + "\"" : std::string("a destroyed object");
}

}  // namespace

RoutineRunner::~RoutineRunner() {
  for (size_t i = 0; i < entries_.size(); ++i) finish(i);
}

RoutineId RoutineRunner::start(Behaviour& owner, Routine routine) {
  if (!routine.valid()) return 0;
  GameObject& object = owner.gameObject();
  if (owner.destroyPending() || object.destroyPending())
    return 0;  // silently, like any call on a dying object
  if (!object.activeInHierarchy()) {
    log_.warning("startRoutine: \"" + object.name() + "\" is inactive, so the routine is not started");
    return 0;
  }
  Entry entry;
  entry.id = nextId_++;
  entry.owner = ComponentHandle(&owner);
  entry.frame = routine.release();
  entry.waitingSinceFrame = clock_.frameCount();
  entries_.push_back(entry);
  const size_t index = entries_.size() - 1;
  if (startDepth_ >= kMaxNestedStarts) {
    if (!warnedDeepStart_)
      log_.warning("startRoutine: routines of " + ownerName(entry.owner) + " start each other " +
                   std::to_string(kMaxNestedStarts) +
                   " deep without waiting; the next one starts a frame later");
    warnedDeepStart_ = true;
    return entry.id;
  }
  ++startDepth_;
  step(index);
  --startDepth_;
  return entry.id;
}

void RoutineRunner::step(size_t index) {
  Routine::Handle frame = entries_[index].frame;
  entries_[index].running = true;
  frame.resume();
  // The step may have started routines, which can move entries_: look the entry up again.
  Entry& entry = entries_[index];
  entry.running = false;
  if (frame.promise().failure) {
    reportFailure(entry);
    finish(index);
  } else if (frame.done() || entry.stopRequested) {
    finish(index);
  } else {
    noteWait(entry);
  }
}

void RoutineRunner::noteWait(Entry& entry) {
  const RoutineWait& wait = entry.frame.promise().wait;
  const double seconds = std::isnan(wait.seconds) ? 0.0 : std::max(0.0f, wait.seconds);
  entry.waitKind = wait.kind;
  entry.waitingSinceFrame = clock_.frameCount();
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      entry.due = 0;
      break;
    case RoutineWait::Kind::ScaledSeconds:
      entry.due = clock_.time() + seconds;
      break;
    case RoutineWait::Kind::UnscaledSeconds:
      entry.due = clock_.unscaledTime() + seconds;
      break;
  }
}

bool RoutineRunner::isDue(const Entry& entry) const {
  if (entry.waitingSinceFrame >= clock_.frameCount()) return false;  // never in the frame it began waiting
  switch (entry.waitKind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::ScaledSeconds:
      return clock_.time() + kTimeSlack >= entry.due;
    case RoutineWait::Kind::UnscaledSeconds:
      return clock_.unscaledTime() + kTimeSlack >= entry.due;
  }
  return true;
}

void RoutineRunner::reportFailure(const Entry& entry) {
  std::string what = "an unknown error";
  try {
    std::rethrow_exception(entry.frame.promise().failure);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  log_.error("a routine of " + ownerName(entry.owner) + " stopped on an error: " + what);
}

void RoutineRunner::requestStop(size_t index) {
  // A routine on the call stack (the one that asked, or one that started it) cannot be freed
  // under its own feet: it goes as soon as control comes back here.
  if (entries_[index].running)
    entries_[index].stopRequested = true;
  else
    finish(index);
}

void RoutineRunner::finish(size_t index) {
  // Emptied before destroying: the destructors of the routine's locals may call back in here.
  Routine::Handle frame = std::exchange(entries_[index].frame, {});
  if (frame) frame.destroy();
}

void RoutineRunner::stop(RoutineId id) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].id == id && entries_[i].frame) requestStop(i);
}

void RoutineRunner::stopAll(const Behaviour& owner) {
  const ComponentHandle handle(&owner);
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].frame && entries_[i].owner == handle) requestStop(i);
}

bool RoutineRunner::isRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const Entry& e) { return e.id == id && e.frame && !e.stopRequested; });
}

size_t RoutineRunner::runningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [](const Entry& e) { return e.frame && !e.stopRequested; }));
}

void RoutineRunner::resumeDue() {
  // Routines started from here on took their first step already; they wait for the next frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!entries_[i].frame || entries_[i].running) continue;
    if (!ownerCanRun(entries_[i].owner))
      finish(i);
    else if (isDue(entries_[i]))
      step(i);
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.frame && !e.running; });
}

}  // namespace engine
