/*
 * Mirrors the source image's looks and place onto this object's own image, unless either is
 * missing or both are the same.
 */
#include "presentation/seam_underlay.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace game {

void SeamUnderlay::follow() {
  engine::Image* from = source.get();
  auto* own = gameObject().get<engine::Image>();
  if (!from || !own || own == from) return;
  own->sprite = from->sprite;
  own->color = from->color;
  // A width of 100 with inset 10 gives 80; narrower than twice the inset gives 0.
  own->size = {std::max(0.0f, from->size.x - 2 * inset), from->size.y};
  own->drawMode = engine::DrawMode::Simple;
  own->preserveAspect = false;
  own->raycastTarget = false;
  engine::GameObject& sourceObject = from->gameObject();
  gameObject().setLocalPosition(sourceObject.localPosition());
  gameObject().setLocalScale(sourceObject.localScale());
}

}  // namespace game
