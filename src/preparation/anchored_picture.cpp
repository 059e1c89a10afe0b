#include "preparation/anchored_picture.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace game {

void AnchoredPicture::follow() {
  engine::SpriteRenderer* from = source.get();
  auto* own = gameObject().get<engine::SpriteRenderer>();
  if (!from || !own || own == from) return;
  own->sprite = from->sprite;
  own->color = from->color;
  own->drawMode = from->drawMode;
  own->size = from->size;
  own->flipX = from->flipX;
  own->flipY = from->flipY;

  engine::GameObject& sourceObject = from->gameObject();
  float half = from->drawnSize().y * 0.5f;
  float offset = edge == Edge::Bottom ? half : -half;
  engine::GameObject& self = gameObject();
  if (self.parent() == &sourceObject) {
    self.setLocalPosition({0, offset, 0});
    self.setLocalScale({1, 1, 1});
  } else {
    // Beside the source: take its scale and put the centre where the pinned edge needs it.
    self.setLocalScale(sourceObject.localScale());
    self.setLocalEulerAngles(sourceObject.localEulerAngles());
    self.setPosition(sourceObject.localToWorld().apply({0, offset, 0}));
  }
}

void PointerPicture::follow() {
  auto* tinted = gameObject().get<engine::SpriteRenderer>();
  auto* shown = gameObject().get<engine::Image>();
  if (tinted && shown) shown->color = tinted->color;
}

}  // namespace game
