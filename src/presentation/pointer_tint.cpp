/*
 * Shows or hides a pointer by the alpha of its named part, looked up afresh on each call; a
 * missing piece makes the call do nothing.
 */
#include "presentation/pointer_tint.h"

#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"

namespace game {

engine::GameObject* pointerTintPart(engine::Engine& engine, std::string_view pointerName,
                                    std::string_view part) {
  engine::GameObject* pointer = engine.world().find(pointerName);
  return pointer ? pointer->childNamed(part) : nullptr;
}

void setPointerVisible(engine::Engine& engine, std::string_view pointerName, bool visible,
                       std::string_view part) {
  engine::GameObject* picture = pointerTintPart(engine, pointerName, part);
  // Only a sprite renderer is tinted here; a part drawn by an image stays as it is.
  auto* sprite = picture ? picture->get<engine::SpriteRenderer>() : nullptr;
  if (!sprite) return;
  sprite->color = {1, 1, 1, visible ? 1.0f : 0.0f};
}

}  // namespace game
