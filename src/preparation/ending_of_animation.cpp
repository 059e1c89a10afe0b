/*
 * Replaces a customer with a stain and a towel, both copied to the stain spot, and links the towel
 * to what it has to deal with. The method table exposes this step and the switch to the next
 * animation by name.
 */
#include "preparation/ending_of_animation.h"

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "preparation/collider1.h"

namespace game {

void EndingOfAnimation::DestroyRelevantCharacter() {
  engine::GameObject* customer = characters.get();
  engine::GameObject* spot = stainSpot.get();
  engine::GameObject* stainTemplate = Stain.get();
  engine::GameObject* towelTemplate = Towel.get();
  // All four references are checked before anything is copied, so a missing one leaves the scene
  // unchanged.
  if (!customer || !spot || !stainTemplate || !towelTemplate) {
    engine().log().warning("EndingOfAnimation: needs characters, a stainSpot, a Stain and a Towel");
    return;
  }
  engine::Vec3 p = spot->position();
  engine::GameObject& stain = world().copy(*stainTemplate, {nullptr, p, engine::Vec3{0, 0, 0}});
  engine::GameObject& towel = world().copy(*towelTemplate, {nullptr, p, engine::Vec3{0, 0, 0}});
  // The link must go to the new copies, not the templates; a towel without this component still
  // appears, but unlinked.
  if (auto* wiper = towel.get<collider1>()) {
    wiper->stain = stain;
    engine().log().info(customer->name());
    wiper->destroableObj = customer;
  }
  if (auto* sprite = customer->get<engine::SpriteRenderer>()) sprite->destroy();
  // The object is only deactivated, since the towel's destroableObj still refers to it.
  customer->setActive(false);
}

void EndingOfAnimation::nextanimation() {
  if (auto* animator = gameObject().get<engine::Animator>()) animator->play("NextAnim");
}

const engine::MethodTable& EndingOfAnimation::methods() const {
  static const auto table = engine::MethodTable()
                                .add("DestroyRelevantCharacter", &EndingOfAnimation::DestroyRelevantCharacter)
                                .add("nextanimation", &EndingOfAnimation::nextanimation);
  return table;
}

}  // namespace game
