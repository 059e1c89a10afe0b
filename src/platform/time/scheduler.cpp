/*
 * Builds both timers on the engine's clock and log and drives them in order.
 */
#include "platform/time/scheduler.h"

#include "platform/engine.h"

namespace engine {

Scheduler::Scheduler(Engine& engine)
    : calls_(engine.clock(), engine.log()), routines_(engine.clock(), engine.log()) {}

void Scheduler::update() {
  calls_.runDue();
  routines_.resumeDue();
}

}  // namespace engine
