// The timed methods of Behaviour only forward: the engine's Scheduler keeps the pending calls and
// the routine frames, so it can drop them cleanly once the behaviour is gone. They are defined
// here, beside the scheduler, so the object model (core/) never includes the clock's code: core
// only declares them, and time builds on core, never the reverse.
#include "platform/core/behaviour.h"
#include "platform/engine.h"
#include "platform/time/scheduler.h"

namespace engine {

void Behaviour::invoke(std::string_view method, float delaySeconds) {
  engine().scheduler().invoke(*this, method, delaySeconds);
}

void Behaviour::cancelInvoke(std::string_view method) {
  engine().scheduler().cancelInvoke(*this, method);
}

void Behaviour::cancelInvoke() {
  engine().scheduler().cancelInvoke(*this);
}

bool Behaviour::isInvoking(std::string_view method) const {
  return engine().scheduler().isInvoking(*this, method);
}

void Behaviour::startRoutine(Routine routine) {
  engine().scheduler().startRoutine(*this, std::move(routine));
}

void Behaviour::stopAllRoutines() {
  engine().scheduler().stopAllRoutines(*this);
}

}  // namespace engine
