#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace physicstest {

using namespace engine;

// Writes each contact and trigger entry it hears into a shared list, as
// "<own name>:<contact|trigger> <other's name>", and notes anything heard about an object that
// was already on its way out.
struct Ear : Cloneable<Ear, Behaviour> {
  std::vector<std::string>* heard = nullptr;
  bool* heardTheDead = nullptr;
  void note(const char* what, Collider2D& other) {
    bool gone =
        !other.isActiveAndEnabled() || other.gameObject().destroyPending() || gameObject().destroyPending();
    if (heardTheDead && gone) *heardTheDead = true;
    if (heard) heard->push_back(gameObject().name() + ":" + what + " " + other.gameObject().name());
  }
  void onContactBegin(Collider2D& other) override { note("contact", other); }
  void onTriggerEnter(Collider2D& other) override { note("trigger", other); }
};

// A few metres of world: a floor and boxes dropped onto it, stepped one 60th of a second at a
// time through the whole engine.
class PhysicsScene : public ::testing::Test {
 protected:
  Engine engine;
  World& world = engine.world();
  std::vector<std::string> heard;
  bool heardTheDead = false;

  // A box of `size` at `at`; `body` gives it a Rigidbody2D of that type, none leaves it a plain
  // collider that stands where its transform puts it.
  BoxCollider2D& addBox(const std::string& name, Vec2 at, Vec2 size, std::optional<BodyType> body) {
    GameObject& o = world.create(name);
    o.setPosition({at.x, at.y, 0});
    if (body) o.add<Rigidbody2D>().bodyType = *body;
    BoxCollider2D& box = o.add<BoxCollider2D>();
    box.size = size;
    return box;
  }
  // The floor's top is at y 0.
  GameObject& addFloor(const std::string& name = "floor") {
    return addBox(name, {0, -0.5f}, {10, 1}, std::nullopt).gameObject();
  }
  GameObject& addPiece(const std::string& name, Vec2 at) {
    return addBox(name, at, {0.5f, 0.5f}, BodyType::Dynamic).gameObject();
  }
  Ear& listen(GameObject& o) {
    Ear& ear = o.add<Ear>();
    ear.heard = &heard;
    ear.heardTheDead = &heardTheDead;
    return ear;
  }

  void step() { engine.step(1 / 60.f); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  static float y(const GameObject& o) { return o.position().y; }
  static float x(const GameObject& o) { return o.position().x; }
};

}  // namespace physicstest
