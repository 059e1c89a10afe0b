#include "platform/input/pointer_dispatch.h"

namespace engine {

void PointerDispatch::dispatch() {}

}  // namespace engine
