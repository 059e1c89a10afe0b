#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/customer_area_camera.h"
#include "customers/customer_controller.h"
#include "customers/customer_handling.h"
#include "customers/customer_manager.h"
#include "customers/delivered_order.h"
#include "customers/ind_timer.h"
#include "customers/order_kinds.h"
#include "customers/pop_up.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings_store.h"
#include "presentation/camer_movement.h"
#include "scenes/customer_links.h"
#include "scenes/gameplay_scene.h"
#include "state/game_manager.h"

namespace game::testing {

// Stands in for a work station group: counts how often the customer side opens it.
class StationStub : public engine::Cloneable<StationStub, engine::Behaviour> {
 public:
  int opened = 0;
  void items() { ++opened; }
  const engine::MethodTable& methods() const override {
    static const auto table = engine::MethodTable().add("items", &StationStub::items);
    return table;
  }
};

// The customer area as the game builds it, with two stand-in station groups, run frame by frame.
// The stations' own behaviour is not part of these tests: a hand-over does what the filling
// station's completion does to the customer side.
class CustomerSceneTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  CustomerSceneTest() : log(engine.log()) {
    engine.log().setStderrEnabled(false);
    GameManager::Instance(engine).lv = 1;
  }

  void SetUp() override {
    engine::World& world = engine.world();
    buildCustomerArea(world, scene);
    engine::GameObject& cream = world.create("CreamStationStub");
    cream.add<StationStub>();
    cream.setActive(false);
    engine::GameObject& filling = world.create("FillingStationStub");
    filling.setActive(false);
    scene.creamStation = cream;
    scene.fillingStation = filling;
    // Sounds the countdown stops; the stations own them in the game.
    for (const char* name : {"bell", "Grinder", "ticktick"})
      world.create(name).add<engine::AudioSource>().clip = std::string("sounds/") + name + ".wav";
    linkCustomersToStations(world, scene);
    step();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(kFrame);
  }
  void runFor(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f)); }

  CustomerManager& manager() { return *scene.customerCamera->get<CustomerManager>(); }
  engine::GameObject& camera() { return *scene.customerCamera.get(); }
  bool customerCameraIsMain() {
    engine::Camera* main = engine.mainCamera();
    return main && &main->gameObject() == scene.customerCamera.get();
  }
  engine::GameObject& creamStation() { return *scene.creamStation.get(); }
  engine::GameObject& fillingStation() { return *scene.fillingStation.get(); }

  // Presses and releases at a world point, seen through the main camera, in the next frame.
  void tapWorld(engine::Vec2 point) {
    engine::Camera* main = engine.mainCamera();
    ASSERT_NE(main, nullptr);
    engine::Vec3 s = main->worldToScreen({point.x, point.y, 0});
    engine.input().feedPointerDown({s.x, s.y});
    engine.input().feedPointerUp({s.x, s.y});
    step();
  }

  // Runs the spawner until `count` customers sit; they have had their first frame.
  std::vector<engine::GameObject*> seatCustomers(int count) {
    for (int guard = 0; static_cast<int>(manager().arrayOfGeneratedCharactersInScene.size()) < count;
         ++guard) {
      if (guard > 6000) {
        ADD_FAILURE() << "the spawner did not seat " << count << " customers";
        break;
      }
      step();
    }
    step(2);
    std::vector<engine::GameObject*> seated;
    for (const engine::ObjectRef& ref : manager().arrayOfGeneratedCharactersInScene)
      if (ref) seated.push_back(ref.get());
    return seated;
  }

  engine::Vec2 tapPointOf(engine::GameObject& customer) {
    return customer.get<engine::BoxCollider2D>()->worldBounds().centre();
  }

  // The player looks at the customer (panning there) and taps it.
  void takeOrder(engine::ObjectRef ref, OrderKinds order) {
    engine::GameObject& customer = *ref.get();
    customer.get<CustomerHandling>()->setOrder(order);
    engine::Vec3 at = camera().position();
    camera().setPosition({customer.position().x, at.y, at.z});
    tapWorld(tapPointOf(customer));
  }

  // What the filling station's completion does on the customer side: a finished ice cream at the
  // pick-up plate recording what went into it, the customer camera main again, the ice cream
  // placed for the customer whose order was at the stations, and the bubble back on it.
  engine::GameObject& handOver(OrderKinds made) {
    engine::World& world = engine.world();
    engine::GameObject& iceCream = world.create("IceCream", scene.customerArea.get());
    iceCream.setPosition({16.07f, -0.64f, 0});
    iceCream.setLocalScale({0.3f, 0.3f, 0.3f});
    auto& picture = iceCream.add<engine::SpriteRenderer>();
    picture.sprite.picture = "art/cone_waffle_back.svg";
    picture.sprite.size = {1.0f, 1.5f};
    iceCream.add<engine::PolygonCollider2D>();
    auto& recorded = iceCream.add<DeliveredOrder>();
    recorded.cone = made.cone;
    recorded.layer = made.layer;
    recorded.topping = made.topping;
    recorded.chunk = made.chunk;
    GameManager::Instance(engine).p1 = true;
    setCustomerCameraIsMain(&camera(), true);
    creamStation().setActive(false);
    fillingStation().setActive(false);
    engine::ObjectRef customer = manager().orderAtStations;
    manager().placeDeliverable(customer, iceCream);
    if (engine::GameObject* c = customer.get())
      c->get<CustomerHandling>()->myPopUp->get<PopUp>()->resetmyPopUp();
    camera().get<CamerMovement>()->setEnabled(false);
    camera().setPosition({14.36f, 0, -10});  // the view slides to the pick-up plate
    step();
    return iceCream;
  }

  void tapIceCream(engine::ObjectRef iceCream) {
    tapWorld(iceCream->get<engine::PolygonCollider2D>()->worldBounds().centre());
  }

  // Lets a countdown run out, its bubble wherever it is.
  void runOutCountdownOf(IndTimer& timer) {
    auto* bar = timer.FillingBar->get<engine::SpriteRenderer>();
    bar->size = {bar->size.x, -0.01f};
    step();
  }
  IndTimer& countdownOf(engine::ObjectRef customer) {
    return *customer->get<CustomerHandling>()->countdown.get();
  }

  int coinsStored() { return engine.settings().getInt("CoinsTotalAmount"); }

  engine::Engine engine;
  engine::LogRecorder log;
  GameplayScene scene;
};

}  // namespace game::testing
