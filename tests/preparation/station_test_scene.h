#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "customers/customer_handling.h"
#include "customers/customer_manager.h"
#include "customers/delivered_order.h"
#include "customers/ind_timer.h"
#include "customers/order_kinds.h"
#include "customers/pop_up.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings_store.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"
#include "preparation/cream_selection.h"
#include "preparation/filling_scene.h"
#include "preparation/order_card.h"
#include "preparation/station_pictures.h"
#include "preparation/station_pointers.h"
#include "presentation/camer_movement.h"
#include "scenes/customer_links.h"
#include "scenes/gameplay_scene.h"
#include "state/game_manager.h"

namespace game::testing {

// The customer area and both stations as the game builds them, run frame by frame and played
// through the real input path: taps land on the buttons' screen points.
class StationSceneTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  StationSceneTest() : log(engine.log()) { engine.log().setStderrEnabled(false); }

  // Builds the scene for `level` and seats a first customer.
  void build(int level) {
    GameManager::Instance(engine).lv = level;
    engine.settings().setInt("Machine1", 1);
    engine::World& world = engine.world();
    buildCustomerArea(world, scene);
    buildStations(world, scene);
    linkCustomersToStations(world, scene);
    step();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(kFrame);
  }
  void runFor(float seconds) { step(static_cast<int>(std::ceil(seconds / kFrame))); }

  engine::GameObject* find(const std::string& name) { return engine.world().find(name); }
  engine::GameObject& object(const std::string& name) {
    engine::GameObject* o = find(name);
    if (!o) ADD_FAILURE() << "no active object " << name;
    return *o;
  }

  // Presses and releases on the object's screen point, seen the way the player sees it.
  void tap(engine::GameObject& target) {
    std::optional<engine::Vec2> at = engine.ui().screenPointOf(target);
    ASSERT_TRUE(at.has_value()) << target.name() << " is not on screen";
    engine.input().feedPointerDown(*at);
    engine.input().feedPointerUp(*at);
    step();
  }
  void tap(const std::string& name) { tap(object(name)); }

  void tapWorld(engine::Vec2 point) {
    engine::Camera* main = engine.mainCamera();
    ASSERT_NE(main, nullptr);
    engine::Vec3 s = main->worldToScreen({point.x, point.y, 0});
    engine.input().feedPointerDown({s.x, s.y});
    engine.input().feedPointerUp({s.x, s.y});
    step();
  }

  CustomerManager& manager() { return *scene.customerCamera->get<CustomerManager>(); }
  engine::GameObject& customerCamera() { return *scene.customerCamera.get(); }
  bool customerCameraIsMain() {
    engine::Camera* main = engine.mainCamera();
    return main && &main->gameObject() == scene.customerCamera.get();
  }
  CreamSelection& cream() { return *scene.creamStation->get<CreamSelection>(); }
  FillingScene& filling() { return *scene.fillingStation->get<FillingScene>(); }
  engine::GameObject& creamGroup() { return *scene.creamStation.get(); }
  engine::GameObject& fillingGroup() { return *scene.fillingStation.get(); }

  // Runs the spawner until a customer sits who has not ordered yet, and returns it.
  engine::ObjectRef nextCustomer() {
    for (int guard = 0; guard < 6000; ++guard) {
      for (const engine::ObjectRef& ref : manager().arrayOfGeneratedCharactersInScene) {
        engine::GameObject* c = ref.get();
        auto* collider = c ? c->get<engine::BoxCollider2D>() : nullptr;
        if (c && collider && collider->enabled() && c->get<CustomerHandling>()->firstFrameCalled() &&
            manager().indexInOrderList(c) < 0)
          return ref;
      }
      step();
    }
    ADD_FAILURE() << "no customer sat down";
    return {};
  }

  // The player looks at the customer and taps it; its order becomes `order`.
  engine::ObjectRef takeOrder(OrderKinds order) {
    engine::ObjectRef ref = nextCustomer();
    engine::GameObject& customer = *ref.get();
    customer.get<CustomerHandling>()->setOrder(order);
    engine::Vec3 at = customerCamera().position();
    customerCamera().setPosition({customer.position().x, at.y, at.z});
    tapWorld(customer.get<engine::BoxCollider2D>()->worldBounds().centre());
    return ref;
  }

  // The cream station's steps, each tap once its machine is in place.
  void makeLayer(int layer) {
    runFor(1.1f);  // the cream machine comes down
    tap(*cream().LayerButtons[static_cast<size_t>(layer)].get());
    runFor(2.6f);  // the layer grows in the bowl
    tap("NextCreamSelectionScene");
  }
  void dropChunks(int chunk) {
    runFor(2.1f);  // the cream machine leaves, the chunk machine comes down
    tap(*cream().ChunkButtons[static_cast<size_t>(chunk)].get());
    runFor(0.8f);  // the pieces fall into the bowl
    tap("NextCreamSelectionScene");
  }
  void mix() {
    runFor(1.1f);  // the chunk machine leaves
    tap("OnButton");
    runFor(cream().mixingSpeed().mixingSeconds + 0.1f);
    tap("OffButton");
    tap("NextCreamSelectionScene");
  }
  void chooseCone(int cone) {
    tap("cone" + std::to_string(cone));
    tap("NextCreamSelectionScene");
  }
  void fillCone() {
    runFor(1.1f);  // the filling machine comes down
    tap("FillButton");
    runFor(1.0f + FillingScene::kFullLayerHeight + 0.2f);
  }
  void chooseTopping(int topping) {
    runFor(2.1f);  // the filling machine leaves, the topping machine comes down
    tap(*filling().ToppingButtons[static_cast<size_t>(topping)].get());
    runFor(1.1f);  // the completion button jumps in
  }
  void complete() {
    tap(*filling().CompletionButton.get());
    runFor(0.2f);
  }
  void makeOrder(OrderKinds made) {
    makeLayer(made.layer);
    dropChunks(made.chunk);
    mix();
    chooseCone(made.cone);
    fillCone();
    chooseTopping(made.topping);
    complete();
  }

  IndTimer& countdownOf(engine::ObjectRef customer) {
    return *customer->get<CustomerHandling>()->countdown.get();
  }
  void runOutCountdownOf(engine::ObjectRef customer) {
    auto* bar = countdownOf(customer).FillingBar->get<engine::SpriteRenderer>();
    bar->size = {bar->size.x, -0.01f};
    step();
  }

  engine::Color tint(engine::GameObject* o) { return tintOf(o); }
  static engine::Sprite picture(const std::string& path) {
    engine::Sprite s;
    s.picture = path;
    return s;
  }
  bool interactable(engine::GameObject* o) { return isInteractable(o); }
  // How many of a machine's buttons (a list by kind) take taps.
  int interactableButtons(const std::vector<engine::ObjectRef>& buttons) {
    int n = 0;
    for (const engine::ObjectRef& button : buttons) n += interactable(button.get()) ? 1 : 0;
    return n;
  }
  engine::Vec3 pointerAt(std::string_view pointer) { return find(std::string(pointer))->position(); }
  static bool samePlace(engine::Vec3 a, engine::Vec3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
  }

  engine::Engine engine;
  engine::LogRecorder log;
  GameplayScene scene;
};

}  // namespace game::testing
