#include "platform/time/scheduler.h"

namespace engine {

void Scheduler::update() {}

}  // namespace engine
