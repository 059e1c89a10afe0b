#include "platform/ui/ui_system.h"

namespace engine {

void UiSystem::layoutCanvases() {}

}  // namespace engine
