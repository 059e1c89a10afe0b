#include "level/curtain_call.h"

#include <string>

#include "customers/customer_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace game {

namespace {

constexpr const char* kEating = "eatinganim";
constexpr const char* kWaiting = "Idle";
constexpr const char* kSatisfied = "NextAnim";

bool draws(const engine::Component& part) {
  return dynamic_cast<const engine::SpriteRenderer*>(&part) != nullptr;
}

bool drawsOrMoves(const engine::Component& part) {
  return draws(part) || dynamic_cast<const engine::Animator*>(&part) != nullptr;
}

}  // namespace

void CurtainCall::standInFor(const CustomerManager& spawner) {
  // The last entry of StopedAnimsList is taken as the customer served last; with an empty list
  // nobody counts as eating.
  const engine::ObjectRef* servedLast =
      spawner.StopedAnimsList.empty() ? nullptr : &spawner.StopedAnimsList.back();
  for (const engine::ObjectRef& ref : spawner.arrayOfGeneratedCharactersInScene) {
    engine::GameObject* customer = ref.get();
    if (!customer || customer->destroyPending() || !customer->activeInHierarchy()) continue;
    const auto* animator = customer->get<engine::Animator>();
    std::string state = animator ? animator->currentState() : "";
    // A customer served last whose eating has already finished fails this test and is copied as a
    // still picture.
    bool eating = servedLast && servedLast->get() == customer && state == kEating && !animator->finished();
    bool waiting = state == kWaiting;
    engine::GameObject& standIn = spawner.world().copy(
        *customer, {.parent = customer->parent(), .keep = eating || waiting ? drawsOrMoves : draws});
    // Its own name: a script or a look-up by the customer's name finds no stand-in.
    standIn.setName(customer->name() + " (stand-in)");
    // Null for a copy made with draws, which left the animator out.
    auto* moves = standIn.get<engine::Animator>();
    if (!moves) continue;
    // A copied animator starts afresh: eating begins again, as it did a moment ago.
    moves->play(eating ? kEating : kWaiting);
    if (eating) standIn.add<CurtainCall>();
  }
}

void CurtainCall::nextanimation() {
  if (auto* animator = gameObject().get<engine::Animator>()) animator->play(kSatisfied);
}

void CurtainCall::DestroyRelevantCharacter() {
  gameObject().destroy();
}

const engine::MethodTable& CurtainCall::methods() const {
  // The animation events look methods up by these strings, so the strings must stay even if the
  // functions are renamed.
  static const auto table = engine::MethodTable()
                                .add("nextanimation", &CurtainCall::nextanimation)
                                .add("DestroyRelevantCharacter", &CurtainCall::DestroyRelevantCharacter);
  return table;
}

}  // namespace game
