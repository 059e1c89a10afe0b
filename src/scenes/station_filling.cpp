// The filling station: the cone or cup in its stand, the filling machine, the topping machine,
// the completion button and the order card.
#include <string>

#include "customers/order_kinds.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "preparation/anchored_picture.h"
#include "preparation/collider1.h"
#include "preparation/cream_selection.h"
#include "preparation/cream_swirl.h"
#include "preparation/filling_scene.h"
#include "scenes/gameplay_scene.h"
#include "scenes/station_parts.h"

namespace game::station_scene {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

// The top of the cone or cup (its rim line) stands here; everything of the ice cream hangs
// from it or rises out of it.
constexpr Vec3 kContainerTop{26.1f, 0.06f, 0};
constexpr float kRimDepth = 0.14f;
// The cream layer grows to 1.93 of its own units: at this scale the full cream is 0.62 high and,
// with pictures 2.5 wide, 0.8 wide like the cone.
constexpr float kLayerScale = 0.32f;
constexpr float kLayerWidth = 2.5f;
// Both machines leave to local y 464: no more than 64 pixels of them may hang below their origin.
// The filling machine: its spout 62 pixels below its origin, its body running on up out of view.
constexpr Vec2 kFillingMachinePixels{520, 128};
constexpr float kSpoutBelowOrigin = 62;
constexpr Vec2 kFillingMachineTopPixels{280, 172};
constexpr Vec2 kToppingMachinePixels{540, 128};
constexpr float kToppingSpacing = 80;

// A picture drawn for `source`, pinned at one edge to the source's origin.
GameObject& addPinnedPicture(World& world, GameObject& parent, const std::string& name, GameObject& source,
                             AnchoredPicture::Edge edge, int order) {
  GameObject& object = world.create(name, &parent);
  object.add<engine::SpriteRenderer>().sortingOrder = order;
  auto& pin = object.add<AnchoredPicture>();
  pin.source = source.get<engine::SpriteRenderer>();
  pin.edge = edge;
  return object;
}

// A renderer that only carries what the station sets (picture, drawn size): others draw it.
engine::SpriteRenderer& addUndrawnSprite(GameObject& object) {
  auto& sprite = object.add<engine::SpriteRenderer>();
  sprite.setEnabled(false);
  return sprite;
}

struct IceCream {
  GameObject* back;
  GameObject* layer;
  GameObject* front;
};

IceCream buildIceCream(World& world, GameObject& group) {
  // ConeBack is the root of what the hand-over copies: everything the finished ice cream shows
  // lies below it.
  GameObject& back = world.create("ConeBack", &group);
  back.setPosition(kContainerTop);
  addUndrawnSprite(back);
  addPinnedPicture(world, back, "ConeBackPicture", back, AnchoredPicture::Edge::Top, kContainerBackOrder);

  GameObject& layer = world.create("LayerInCone", &back);
  layer.setLocalPosition({0, -kRimDepth, 0});
  layer.setLocalScale({kLayerScale, kLayerScale, 1});
  auto& cream = addUndrawnSprite(layer);
  cream.drawMode = engine::DrawMode::Sliced;
  cream.size = {kLayerWidth, 0};
  // The toppings land on the full cream: the catcher covers it from the rim up.
  auto& catcher = layer.add<engine::BoxCollider2D>();
  // A little below the top of the dome, so that a topping sits in the cream, not on air.
  constexpr float kCatcherHeight = FillingScene::kFullLayerHeight - 0.25f;
  catcher.size = {kLayerWidth, kCatcherHeight};
  catcher.offset = {0, kCatcherHeight * 0.5f};
  layer.add<collider1>();
  GameObject& swirl = world.create("CreamPicture", &back);
  swirl.add<engine::SpriteRenderer>().sortingOrder = kCreamOrder;
  auto& coils = swirl.add<CreamSwirl>();
  coils.source = layer.get<engine::SpriteRenderer>();
  coils.fullHeight = FillingScene::kFullLayerHeight;

  GameObject& front = world.create("ConeFront", &back);
  addUndrawnSprite(front);
  addPinnedPicture(world, front, "ConeFrontPicture", front, AnchoredPicture::Edge::Top, kContainerFrontOrder);
  return {&back, &layer, &front};
}

GameObject& buildConeStand(World& world, GameObject& group) {
  Vec2 size{1.05f, 0.83f};
  GameObject& stand = addSprite(world, &group, "ConeStand", "art/holder_cone.svg", size,
                                {kContainerTop.x, kCounterY + size.y * 0.5f, 0}, kStandOrder);
  // The front of its ring is drawn over the cone that sits in it.
  addSprite(world, &stand, "ConeStandRing", "art/holder_cone_front.svg", size, {0, 0, 0}, kStandFrontOrder);
  stand.setActive(false);
  return stand;
}

GameObject& buildCupStand(World& world, GameObject& group) {
  // A plate on a short post, so that the cups stand where the cones hang.
  Vec2 plate{1.25f, 0.49f};
  GameObject& stand = addSprite(world, &group, "CupStand", "art/holder_cup.svg", plate,
                                {kContainerTop.x, kContainerTop.y - 0.74f - 0.05f, 0}, kStandOrder);
  addSprite(world, &stand, "CupStandPost", "art/holder_cone.svg", {0.62f, 0.49f}, {0, -0.26f, 0},
            kStandOrder - 1);
  stand.setActive(false);
  return stand;
}

GameObject& buildCreamStream(World& world, GameObject& group) {
  GameObject& nozzle = world.create("CreamStream", &group);
  nozzle.setPosition(
      {kContainerTop.x, (FillingScene::kWorkingY - kSpoutBelowOrigin) * kUnitsPerCanvasPixel, 0});
  auto& stream = nozzle.add<engine::ParticleEmitter>();
  stream.sprite = picture("art/particle_drop.svg", {0.12f, 0.16f});
  stream.looping = true;
  stream.rate = 55;
  stream.lifetime = 0.37f;
  stream.lifetimeSpread = 0.05f;
  stream.speed = 1.4f;
  stream.speedSpread = 0.2f;
  stream.directionDegrees = 270;
  stream.spreadDegrees = 5;
  stream.gravity = {0, -6};
  stream.startSize = 0.16f;
  stream.endSize = 0.12f;
  stream.emitBox = {0.1f, 0};
  stream.sortingOrder = kStreamOrder;
  return nozzle;
}

GameObject& buildFillingMachine(World& world, GameObject& canvas, FillingScene& station) {
  GameObject& machine = addImage(world, canvas, "FillingMachine", "art/machine_filling.svg",
                                 kFillingMachinePixels, {0, FillingScene::kParkedY});
  machine.get<engine::Image>()->raycastTarget = false;
  // The cream the machine holds, in its window.
  GameObject& window = addImage(world, machine, "CreamWindow", "art/bowl_mixed.svg", {72, 38}, {52, 20});
  window.get<engine::Image>()->raycastTarget = false;
  station.CreamWindow = window;
  // The fill button, on the machine's control box. The hint's fingertip reaches it from
  // below right as it taps, and it rides high enough on the machine to leave the view with it.
  Vec2 fill{(FillingScene::kFillHintPosition.x - kCameraAt.x) / kUnitsPerCanvasPixel - 4, -12};
  GameObject& button = addButton(world, machine, "FillButton", "art/fill_button.svg", {96, 96}, fill,
                                 {station, &FillingScene::fillingmachineBtn, "fillingmachineBtn"});
  button.get<engine::Button>()->setEnabled(false);  // until the machine is in place
  station.FillButton = button;
  // The body above, so the machine hangs from the top of the view, not in the air.
  GameObject& top =
      addImage(world, machine, "FillingMachineTop", "art/machine_filling_top.svg", kFillingMachineTopPixels,
               {0, (kFillingMachinePixels.y + kFillingMachineTopPixels.y) * 0.5f - 2});
  top.get<engine::Image>()->raycastTarget = false;
  return machine;
}

GameObject& buildToppingMachine(World& world, GameObject& canvas, FillingScene& station) {
  GameObject& machine = addImage(world, canvas, "TopingMachine", "art/machine_topping.svg",
                                 kToppingMachinePixels, {0, FillingScene::kParkedY});
  machine.get<engine::Image>()->raycastTarget = false;
  machine.get<engine::Image>()->preserveAspect = false;  // a little wider than its art: room for six buttons
  world.create("ToppingShelf", &machine);
  station.ToppingButtons.assign(1, {});  // entry 0 unused, as in every list by kind
  for (int kind = 1; kind <= kKinds; ++kind) {
    Vec2 at{(static_cast<float>(kind) - 3.5f) * kToppingSpacing, 6};
    GameObject& button =
        addButton(world, machine, "Topping" + std::to_string(kind), "art/topping_button_bg.svg", {70, 70}, at,
                  {station, &FillingScene::BtnForToping, kind, "BtnForToping"});
    button.get<engine::Button>()->hitSize = {kToppingSpacing, 84};
    button.get<engine::Button>()->interactable = false;  // each opens once the machine is in place
    GameObject& icon = addImage(world, button, "ToppingIcon", order_art::topping(kind), {48, 48}, {0, 0});
    icon.get<engine::Image>()->raycastTarget = false;
    station.ToppingButtons.push_back(button);
  }
  return machine;
}

GameObject& buildOrderCompletion(World& world, GameObject& canvas, FillingScene& station) {
  // Waits far off view; a chosen topping makes it jump in.
  GameObject& completion = world.create("OrderCompletion", &canvas);
  completion.setLocalPosition({100000, 0, 0});
  GameObject& button = addButton(world, completion, "CompletionButton", "art/completion_button.svg",
                                 {150, 150}, {0, 0}, {station, &FillingScene::buttonofBg, "buttonofBg"});
  button.get<engine::Button>()->setEnabled(false);
  auto& pulse = button.add<engine::Animator>();
  pulse.controller =
      loopingAnimation("Ready", 0.8f, {engine::AnimatedProperty::Scale}, {{0, 1}, {0.4f, 1.08f}, {0.8f, 1}});
  pulse.setEnabled(false);
  station.CompletionButton = button;
  return completion;
}

}  // namespace

GameObject& buildFillingStation(World& world, GameplayScene& scene, const SharedParts& shared) {
  GameObject& group = world.create("ConeFillingScene");
  group.setActive(false);
  GameObject& cameraObject = addStationCamera(world, group, "FillingCamera");
  auto& station = group.add<FillingScene>();
  station.Cam = cameraObject.get<engine::Camera>();
  station.FillingSide = group;
  station.CustomerSide = scene.customerArea;
  station.character = shared.pictures;
  addSprite(world, &group, "FillingBackdrop", "art/station_filling_bg.svg", {kBackdropWidth, kViewHeight},
            {kCameraAt.x, kCameraAt.y, 0}, kBackdropOrder);

  station.stand1 = buildConeStand(world, group);
  station.stand2 = buildCupStand(world, group);
  IceCream iceCream = buildIceCream(world, group);
  station.ConeBack = iceCream.back;
  station.LayerInCone = iceCream.layer;
  station.ConeFront = iceCream.front;
  GameObject& stream = buildCreamStream(world, group);
  station.PartilcesForFillingCream = stream;
  station.CreamFalling = stream;

  GameObject& canvas = addCanvas(world, group, "FillingCanvas", cameraObject);
  station.Grid = addOrderCard(world, canvas, "FillingOrderCard");
  station.FillingMachine = buildFillingMachine(world, canvas, station);
  station.TopingMachine = buildToppingMachine(world, canvas, station);
  station.OrderCompletion = buildOrderCompletion(world, canvas, station);
  station.newchunks = buildToppingPieceTemplates(world);
  return group;
}

void linkFillingToCream(GameObject& filling, GameObject& cream) {
  if (auto* station = filling.get<FillingScene>()) station->CreamSelection = cream;
}

}  // namespace game::station_scene
