// What a served customer leaves behind: a stain on the counter and a towel to wipe it with.
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "preparation/collider1.h"
#include "preparation/drag.h"
#include "scenes/customer_parts.h"

namespace game::customer_scene {

CleanupTemplates buildCleanupTemplates(engine::World& world, engine::ObjectRef customerCamera) {
  engine::GameObject& stain = world.createTemplate("Stain");
  auto& stainPicture = stain.add<engine::SpriteRenderer>();
  stainPicture.sprite.picture = "art/stain.svg";
  stainPicture.sprite.size = {200 / kPixelsPerUnit, 90 / kPixelsPerUnit};
  stainPicture.sortingOrder = kStainOrder;
  stain.add<engine::BoxCollider2D>().size = stainPicture.sprite.size;

  engine::GameObject& towel = world.createTemplate("Towel");
  towel.setTag("towel");
  auto& towelPicture = towel.add<engine::SpriteRenderer>();
  towelPicture.sprite.picture = "art/towel.svg";
  towelPicture.sprite.size = {150 / kPixelsPerUnit, 110 / kPixelsPerUnit};
  towelPicture.sortingOrder = kTowelOrder;
  // The towel reports each entry into the stain: a trigger on a body that only the player moves.
  auto& towelArea = towel.add<engine::BoxCollider2D>();
  towelArea.size = towelPicture.sprite.size;
  towelArea.isTrigger = true;
  towel.add<engine::Rigidbody2D>().bodyType = engine::BodyType::Kinematic;
  towel.add<collider1>();
  // The towel switches the customer area's panning off while the player holds it.
  towel.add<Drag>().Cam = customerCamera;
  return {stain, towel};
}

}  // namespace game::customer_scene
