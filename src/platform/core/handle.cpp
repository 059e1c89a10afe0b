/*
 * Turns objects and components into a world pointer, slot index and generation, and back into
 * pointers by asking the world on each use. The world itself is held by raw pointer, so it must
 * outlive any use of a handle.
 */
#include "platform/core/handle.h"

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

ObjectRef::ObjectRef(GameObject* object) {
  if (!object) return;
  world_ = &object->world();
  index_ = object->slotIndex();
  generation_ = object->slotGeneration();
}

GameObject* ObjectRef::get() const {
  return world_ ? world_->resolve(index_, generation_) : nullptr;
}

void ObjectRef::setActive(bool active) const {
  if (auto* o = get()) o->setActive(active);
}
bool ObjectRef::activeSelf() const {
  auto* o = get();
  return o && o->activeSelf();
}
bool ObjectRef::activeInHierarchy() const {
  auto* o = get();
  return o && o->activeInHierarchy();
}
void ObjectRef::destroy() const {
  if (auto* o = get()) o->destroy();
}
std::string ObjectRef::name() const {
  auto* o = get();
  return o ? o->name() : std::string();
}

ComponentHandle::ComponentHandle(const Component* component) {
  if (!component) return;
  // The component must already be attached, because world() goes through its owner.
  world_ = &component->world();
  index_ = component->slotIndex();
  generation_ = component->slotGeneration();
}

Component* ComponentHandle::getBase() const {
  return world_ ? world_->resolveComponent(index_, generation_) : nullptr;
}

}  // namespace engine
