#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_backend.h"

namespace engine {

namespace {

// Still taking part: not destroyed, switched off or deactivated since the step.
bool inPlay(const ComponentRef<Collider2D>& ref) {
  Collider2D* collider = ref.get();
  return collider && collider->isActiveAndEnabled() && !collider->gameObject().destroyPending();
}

// Calls the hook on every enabled behaviour of the receiver's object, with the other collider.
// A hook may destroy either side or add behaviours, so the behaviours are a snapshot of
// handles and both sides are checked again before every call.
void sendTo(const ComponentRef<Collider2D>& receiver, const ComponentRef<Collider2D>& other,
            void (Behaviour::*hook)(Collider2D&)) {
  if (!inPlay(receiver) || !inPlay(other)) return;
  std::vector<ComponentRef<Behaviour>> behaviours;
  for (Behaviour* b : receiver.get()->gameObject().getAll<Behaviour>()) behaviours.emplace_back(b);
  for (auto& ref : behaviours) {
    if (!inPlay(receiver) || !inPlay(other)) return;
    if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled()) (b->*hook)(*other.get());
  }
}

}  // namespace

void ContactCollector::BeginContact(b2Contact* contact) {
  // The world is locked here: only note who met whom.
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  events_.push_back({recordOf(a)->collider, recordOf(b)->collider, a->IsSensor() || b->IsSensor()});
}

void deliverContactEvents(const std::vector<ContactEvent>& events) {
  for (const ContactEvent& event : events) {
    auto hook = event.trigger ? &Behaviour::onTriggerEnter : &Behaviour::onContactBegin;
    sendTo(event.a, event.b, hook);
    sendTo(event.b, event.a, hook);
  }
}

}  // namespace engine
