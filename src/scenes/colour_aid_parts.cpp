/*
 * Builds the aid's mark as a child of a cream picture, drawn by an image on a canvas or by a
 * sprite in the world. Both ways share one step that creates the mark switched off and links it to
 * the picture; the drawing component and its size are added afterwards.
 */
#include "scenes/colour_aid_parts.h"

#include "customers/colour_aid_mark.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace game {

namespace {
engine::GameObject& markObject(engine::World& world, engine::GameObject& picture, engine::Vec2 at) {
  engine::GameObject& mark = world.create(picture.name() + "AidMark", &picture);
  mark.setLocalPosition({at.x, at.y, 0});
  mark.setActive(false);  // until the aid is on and the picture shows a cream
  // The behaviour sits on the picture rather than on the mark, so switching the mark off does not
  // switch the behaviour off too.
  picture.add<ColourAidMark>().mark = mark;
  return mark;
}
}  // namespace

engine::GameObject& addColourAidMark(engine::World& world, engine::GameObject& picture, engine::Vec2 at,
                                     float size) {
  engine::GameObject& mark = markObject(world, picture, at);
  auto& image = mark.add<engine::Image>();
  image.size = {size, size};
  image.raycastTarget = false;  // the button under it takes the press
  return mark;
}

engine::GameObject& addColourAidMarkSprite(engine::World& world, engine::GameObject& picture, engine::Vec2 at,
                                           float size, int sortingOrder) {
  engine::GameObject& mark = markObject(world, picture, at);
  auto& sprite = mark.add<engine::SpriteRenderer>();
  sprite.sprite.size = {size, size};
  sprite.sortingOrder = sortingOrder;
  return mark;
}

}  // namespace game
