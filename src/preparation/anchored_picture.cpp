/*
 * Keeps pictures in step with the sprite renderers they copy, on creation and on every update.
 * AnchoredPicture mirrors a source renderer and shifts by half its drawn height; PointerPicture
 * passes its own renderer's tint to a UI image and sets its own offset under the pointer. Both
 * leave things as they are while a renderer or image they need is absent.
 */
#include "preparation/anchored_picture.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/ui/image.h"
#include "preparation/station_pointers.h"

namespace game {

void AnchoredPicture::follow() {
  engine::SpriteRenderer* from = source.get();
  auto* own = gameObject().get<engine::SpriteRenderer>();
  // With itself as source the picture would be moved by half its height again on every update.
  if (!from || !own || own == from) return;
  own->sprite = from->sprite;
  own->color = from->color;
  own->drawMode = from->drawMode;
  own->size = from->size;
  own->flipX = from->flipX;
  own->flipY = from->flipY;

  engine::GameObject& sourceObject = from->gameObject();
  // At a drawn height of 2 the centre goes 1 above the origin for Bottom and 1 below it for Top,
  // which puts the pinned edge at 0.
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

namespace {

// The tutorial's hand shows close by: two hands on one target read as a glitch.
bool tutorialHandNear(engine::Engine& engine, const engine::GameObject& hint) {
  if (!pointerShown(engine, kTutorialPointer)) return false;
  const engine::GameObject* tutorial = engine.world().find(kTutorialPointer);
  if (!tutorial) return false;
  engine::Vec3 a = hint.localPosition(), b = tutorial->localPosition();
  float dx = a.x - b.x, dy = a.y - b.y;
  // Squares are compared to avoid a root. Offsets of 96 and 128 are exactly 160 apart, which no
  // longer counts as near.
  return dx * dx + dy * dy < PointerPicture::kSameTarget * PointerPicture::kSameTarget;
}

}  // namespace

void PointerPicture::follow() {
  auto* tinted = gameObject().get<engine::SpriteRenderer>();
  engine::GameObject* handPicture = picture.get();
  auto* shown = handPicture ? handPicture->get<engine::Image>() : nullptr;
  if (!tinted || !shown) return;
  shown->color = tinted->color;
  engine::GameObject* pointer = gameObject().parent();
  if (!pointer) return;
  // Must follow the colour copy, which restores the alpha on the next update once the tutorial's
  // hand has moved away.
  if (pointer->name() == kHintPointer && tutorialHandNear(engine(), *pointer)) shown->color.a = 0;
  engine::Vec3 at = pointer->localPosition();
  bool onCard = at.x >= kCardMin.x && at.x <= kCardMax.x && at.y >= kCardMin.y && at.y <= kCardMax.y;
  engine::Vec2 side = onCard ? kBesidePicture : engine::Vec2{0, 0};
  gameObject().setLocalPosition({side.x, side.y, 0});
}

}  // namespace game
