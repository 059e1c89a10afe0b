/*
 * Forwards a component's requests to the world of the object that owns it.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

World& Component::world() const {
  return owner_->world();
}
Engine& Component::engine() const {
  return owner_->world().engine();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before attachment there is no owner to report, so only the flag changes and the hook runs.
  if (owner_) owner_->world().objectChanged(*owner_);
  onEnabledChanged();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyPending_ && owner_ && owner_->activeInHierarchy();
}

void Component::destroy() {
  if (owner_) owner_->world().destroy(*this);
}

}  // namespace engine
