// The customer area of the gameplay scene: a parlour wider than one view, its camera with the
// spawner and the panning, the seats along the counter, the coin label and the sounds that the
// customer side finds by name.
#include <string>

#include "customers/customer_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/anchor.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/award_pop.h"
#include "presentation/camer_movement.h"
#include "scenes/customer_parts.h"
#include "scenes/gameplay_scene.h"
#include "state/coins_management.h"

namespace game {

namespace cs = customer_scene;

namespace customer_scene {

engine::GameObject& addSprite(engine::World& world, engine::GameObject* parent, std::string name,
                              const std::string& picture, engine::Vec2 pixels, engine::Vec3 position,
                              int order) {
  engine::GameObject& object = world.create(std::move(name), parent);
  object.setLocalPosition(position);
  auto& renderer = object.add<engine::SpriteRenderer>();
  renderer.sprite.picture = picture;
  renderer.sprite.size = {pixels.x / kPixelsPerUnit, pixels.y / kPixelsPerUnit};
  renderer.sortingOrder = order;
  return object;
}

}  // namespace customer_scene

namespace {

// The room repeats every 3:2 view width: seven of each wide picture cover the pan range and
// what a 12:5 view (6.48 either side of its middle) sees beyond either limit.
constexpr float kViewWidth = 8.1f;
constexpr float kTileXs[] = {-3 * kViewWidth, -2 * kViewWidth, -kViewWidth,   0,
                             kViewWidth,      2 * kViewWidth,  3 * kViewWidth};

engine::GameObject& buildCamera(engine::World& world, engine::GameObject& area) {
  // Child 0 of the area: the other parts reach the spawner and the panning by this index.
  engine::GameObject& camera = world.create("CustomerCamera", &area);
  camera.setTag("MainCamera");
  camera.setLocalPosition({0, 0, -10});
  auto& view = camera.add<engine::Camera>();
  view.orthographicSize = 2.7f;
  view.aspect = 1.5f;
  view.background = {0.75f, 0.91f, 1.0f, 1.0f};
  camera.add<engine::AudioListener>();
  camera.add<CustomerManager>();
  camera.add<CamerMovement>();
  return camera;
}

void buildRoom(engine::World& world, engine::GameObject& area) {
  engine::GameObject& room = world.create("Parlour", &area);
  for (float x : kTileXs) {
    cs::addSprite(world, &room, "Wall", "art/bg_wall.svg", {1200, 800}, {x, 0, 0}, cs::kWallOrder);
    cs::addSprite(world, &room, "Floor", "art/bg_floor.svg", {1200, 160}, {x, -2.3f, 0}, cs::kWallOrder + 1);
  }
  // Windows and posters alternate along the wall, high enough to be seen over the customers.
  const float windowXs[] = {-17.0f, -8.25f, 0.75f, 9.75f, 17.5f};
  for (float x : windowXs)
    cs::addSprite(world, &room, "Window", "art/bg_window.svg", {420, 360}, {x, 1.05f, 0},
                  cs::kWallDecorOrder);
  const float posterXs[] = {-12.75f, -3.75f, 5.25f, 14.0f};
  for (size_t i = 0; i < std::size(posterXs); ++i) {
    const char* picture = i % 2 == 0 ? "art/bg_poster_icecream.svg" : "art/bg_poster_sundae.svg";
    cs::addSprite(world, &room, "Poster", picture, {220, 300}, {posterXs[i], 1.15f, 0}, cs::kWallDecorOrder);
  }
  for (float x : {-17.3f, 18.9f})
    cs::addSprite(world, &room, "Plant", "art/plant.svg", {160, 260}, {x, -0.05f, 0}, cs::kStoolOrder);
  for (float x : {-10.5f, 3.0f, 16.0f})
    cs::addSprite(world, &room, "Lamp", "art/lamp.svg", {120, 260}, {x, 2.25f, 0}, cs::kWallDecorOrder);
}

// Seats are bare points (a seat is free while it has no child); the stools are drawn apart so
// that they never count as a customer.
std::vector<engine::ObjectRef> buildSeats(engine::World& world, engine::GameObject& area) {
  engine::GameObject& seats = world.create("Seats", &area);
  std::vector<engine::ObjectRef> points;
  int n = 0;
  for (float x : cs::kSeatXs) {
    std::string number = std::to_string(++n);
    cs::addSprite(world, &seats, "Stool" + number, "art/stool.svg", {150, 220}, {x, -1.0f, 0},
                  cs::kStoolOrder);
    engine::GameObject& seat = world.create("Seat" + number, &seats);
    seat.setLocalPosition({x, cs::kSeatY, 0});
    points.push_back(seat);
  }
  return points;
}

void buildCounter(engine::World& world, engine::GameObject& area) {
  engine::GameObject& counter = world.create("Counter", &area);
  for (float x : kTileXs)
    cs::addSprite(world, &counter, "CounterFront", "art/counter.svg", {1200, 260}, {x, -1.65f, 0},
                  cs::kCounterOrder);
  for (float x : cs::kSeatXs)
    cs::addSprite(world, &counter, "Placemat", "art/counter_plate.svg", {240, 60}, {x, -0.86f, 0},
                  cs::kCounterTopOrder);
  // The pick-up plate where a finished ice cream waits for its customer.
  cs::addSprite(world, &counter, "PickUpPlate", "art/counter_plate.svg", {240, 60},
                {cs::kPickUpPoint.x, -0.86f, 0}, cs::kCounterTopOrder);
}

engine::GameObject& addSound(engine::World& world, engine::GameObject& parent, std::string name,
                             std::string clip) {
  engine::GameObject& object = world.create(std::move(name), &parent);
  object.add<engine::AudioSource>().clip = std::move(clip);
  return object;
}

void buildSoundsAndEffects(engine::World& world, engine::GameObject& area) {
  addSound(world, area, "notification", "sounds/notification.wav");  // a customer sat down
  addSound(world, area, "greet9", "sounds/greet.wav");               // an ice cream delivered
  // The celebration when a finished ice cream arrives at the pick-up plate.
  engine::GameObject& rainbow = world.create("RainBowParticles1", &area);
  rainbow.setLocalPosition({cs::kPickUpPoint.x, -0.3f, 0});
  auto& burst = rainbow.add<engine::ParticleEmitter>();
  burst.sprite.picture = "art/particle_star.svg";
  burst.colourChoices = {{1, 0.62f, 0.72f, 1}, {1, 0.78f, 0.35f, 1}, {0.66f, 0.93f, 0.78f, 1},
                         {0.62f, 0.72f, 1, 1}, {1, 0.95f, 0.76f, 1}, {0.36f, 0.81f, 0.43f, 1}};
  burst.burst = 40;
  burst.rate = 0;
  burst.duration = 0.1f;
  burst.lifetime = 1.1f;
  burst.speed = 3;
  burst.speedSpread = 1.2f;
  burst.directionDegrees = 90;
  burst.spreadDegrees = 70;
  burst.gravity = {0, -5};
  burst.startSize = 0.22f;
  burst.endSize = 0.06f;
  burst.spin = 180;
  burst.sortingOrder = 40;
}

// The coin balance, in the top bar between the level's goal and the speaker button, drawn like
// the other pills of the bar (panel, icon on the left, value).
void buildCoinLabel(engine::World& world, engine::GameObject& canvas) {
  constexpr float kWidth = 200;
  engine::GameObject& coins = world.create("Coins", &canvas);
  coins.setLocalPosition({250, 354, 0});
  engine::anchorTo(coins, engine::AnchorX::Right);  // with the speaker and pause buttons
  auto& panel = coins.add<engine::Image>();
  panel.sprite.picture = "art/panel_small.svg";
  panel.size = {kWidth, 72};
  panel.raycastTarget = false;
  engine::GameObject& icon = world.create("CoinIcon", &coins);
  icon.setLocalPosition({-kWidth * 0.5f + 36, 1, 0});
  auto& coinPicture = icon.add<engine::Image>();
  coinPicture.sprite.picture = "art/coin.svg";
  coinPicture.size = {48, 48};
  coinPicture.raycastTarget = false;
  engine::GameObject& label = world.create("CoinsText", &coins);
  label.setLocalPosition({22, 1, 0});
  auto& text = label.add<engine::Text>();
  text.text = "0";
  text.fontSize = 38;
  text.size = {130, 52};
  coins.add<CoinsManagement>().CoinsTotal = &text;

  // What each delivery paid pops up under the balance and rises into it.
  engine::GameObject& award = world.create("AwardText", &coins);
  auto& awardText = award.add<engine::Text>();
  awardText.fontSize = 48;
  awardText.size = {170, 64};
  awardText.color = {1.0f, 0.82f, 0.35f, 1};
  awardText.outlineWidth = 4;
  award.setActive(false);
  auto& pop = coins.add<AwardPop>();
  pop.label = &awardText;
  pop.start = {22, -78};
}

engine::GameObject& buildCanvas(engine::World& world, engine::GameObject& area, engine::GameObject& camera) {
  engine::GameObject& canvasObject = world.create("CustomerCanvas", &area);
  auto& canvas = canvasObject.add<engine::Canvas>();
  canvas.camera = camera.get<engine::Camera>();
  buildCoinLabel(world, canvasObject);
  return canvasObject;
}

}  // namespace

void buildCustomerArea(engine::World& world, GameplayScene& scene) {
  engine::GameObject& area = world.create("CustomerScene");
  engine::GameObject& camera = buildCamera(world, area);
  buildRoom(world, area);
  std::vector<engine::ObjectRef> seats = buildSeats(world, area);
  buildCounter(world, area);
  buildSoundsAndEffects(world, area);
  engine::GameObject& canvas = buildCanvas(world, area, camera);
  engine::GameObject& home = world.create("CustomerHome", &area);
  home.setLocalPosition({-22, cs::kSeatY, 0});

  cs::CleanupTemplates cleanup = cs::buildCleanupTemplates(world, camera);
  cs::CustomerLinks links{area, home, cleanup.stain, cleanup.towel};
  auto& manager = *camera.get<CustomerManager>();
  manager.arrayOfCustomers = cs::buildCustomerTemplates(world, links);
  manager.arrayOfCharacterSeats = std::move(seats);
  manager.Con = canvas.childNamed("Coins");

  scene.customerArea = area;
  scene.customerCamera = camera;
  scene.customerCanvas = canvas;
}

}  // namespace game
