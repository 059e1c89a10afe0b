/*
 * Steers the stations' pointers by name, looking them up in the world on each call, so no
 * reference is kept here that could go stale. Showing and hiding change only the tint, which
 * leaves the object active: a hidden pointer can still be found and moved.
 */
#include "preparation/station_pointers.h"

#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "preparation/station_pictures.h"
#include "presentation/pointer_tint.h"
#include "state/game_manager.h"

namespace game {

bool isTutorialOrder(engine::Engine& engine) {
  const GameManager& gm = GameManager::Instance(engine);
  return gm.counter == 1 && gm.lv == 1;
}

void showPointer(engine::Engine& engine, std::string_view pointer) {
  setTint(pointerTintPart(engine, pointer), {1, 1, 1, 1});
}

void hidePointer(engine::Engine& engine, std::string_view pointer) {
  setTint(pointerTintPart(engine, pointer), {1, 1, 1, 0});
}

bool pointerShown(engine::Engine& engine, std::string_view pointer) {
  engine::GameObject* picture = pointerTintPart(engine, pointer);
  // A missing pointer counts as hidden, although tintOf would report opaque white for it.
  return picture && tintOf(picture).a > 0;
}

void movePointerTo(engine::Engine& engine, std::string_view pointer, const engine::ObjectRef& target) {
  if (engine::GameObject* to = target.get()) movePointerTo(engine, pointer, to->position());
}

void movePointerTo(engine::Engine& engine, std::string_view pointer, engine::Vec3 worldPosition) {
  if (engine::GameObject* object = engine.world().find(pointer)) object->setPosition(worldPosition);
}

}  // namespace game
