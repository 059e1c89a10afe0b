// The two work stations of the gameplay scene, with what they share: the pointers that lead the
// player, the pictures of the cones and cups, the falling pieces.
#include <cmath>
#include <string>

#include "customers/order_kinds.h"
#include "customers/pop_up.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/anchor.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "preparation/anchored_picture.h"
#include "preparation/order_card.h"
#include "preparation/station_pointers.h"
#include "presentation/pointer_tint.h"
#include "scenes/colour_aid_parts.h"
#include "scenes/gameplay_scene.h"
#include "scenes/station_parts.h"

namespace game {

namespace station_scene {

namespace {

engine::Color hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, 1};
}

}  // namespace

std::vector<engine::Color> creamColours() {
  // vanilla, strawberry, chocolate, mint, blueberry, mango
  return {{1, 1, 1, 1},  hex(0xfff1c1), hex(0xff9fb7), hex(0x8a5a3c),
          hex(0xa8ecc8), hex(0x9db7ff), hex(0xffc75a)};
}

engine::Sprite picture(const std::string& path, engine::Vec2 size) {
  engine::Sprite sprite;
  sprite.picture = path;
  sprite.size = size;
  return sprite;
}

engine::GameObject& addSprite(engine::World& world, engine::GameObject* parent, const std::string& name,
                              const std::string& path, engine::Vec2 size, engine::Vec3 localPosition,
                              int order) {
  engine::GameObject& object = world.create(name, parent);
  object.setLocalPosition(localPosition);
  auto& renderer = object.add<engine::SpriteRenderer>();
  renderer.sprite = picture(path, size);
  renderer.sortingOrder = order;
  return object;
}

engine::GameObject& addImage(engine::World& world, engine::GameObject& parent, const std::string& name,
                             const std::string& path, engine::Vec2 pixels, engine::Vec2 at) {
  engine::GameObject& object = world.create(name, &parent);
  object.setLocalPosition({at.x, at.y, 0});
  auto& image = object.add<engine::Image>();
  image.sprite = picture(path, pixels);
  image.size = pixels;
  image.preserveAspect = true;
  return object;
}

engine::GameObject& addButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                              const std::string& path, engine::Vec2 pixels, engine::Vec2 at,
                              const OnClick& onClick) {
  engine::GameObject& object = addImage(world, parent, name, path, pixels, at);
  auto& button = object.add<engine::Button>();
  onClick.bindTo(button);
  // Small pictures still take a finger: every tap target is at least 80 reference pixels.
  button.hitSize = {std::max(pixels.x, 84.0f), std::max(pixels.y, 84.0f)};
  return object;
}

engine::GameObject& addStationCamera(engine::World& world, engine::GameObject& group,
                                     const std::string& name) {
  engine::GameObject& object = world.create(name, &group);
  object.setTag("MainCamera");
  object.setPosition(kCameraAt);
  auto& camera = object.add<engine::Camera>();
  camera.orthographicSize = kViewHeight / 2;
  camera.aspect = 1.5f;
  camera.depth = kStationCameraDepth;
  return object;
}

engine::GameObject& addCanvas(engine::World& world, engine::GameObject& group, const std::string& name,
                              engine::GameObject& camera) {
  engine::GameObject& object = world.create(name, &group);
  object.add<engine::Canvas>().camera = camera.get<engine::Camera>();
  // Placed where the UI system will put it, so that world positions set on the station's first
  // entry (before the canvas has been laid out once) already land where they are meant.
  object.setLocalScale({kUnitsPerCanvasPixel, kUnitsPerCanvasPixel, 1});
  object.setPosition({kCameraAt.x, kCameraAt.y, 0});
  return object;
}

engine::GameObject& addOrderCard(engine::World& world, engine::GameObject& canvas, const std::string& name) {
  // Top left, below the level's top bar.
  engine::GameObject& card = addImage(world, canvas, name, "art/order_card.svg", {214, 271}, {-480, 152});
  card.get<engine::Image>()->raycastTarget = false;
  engine::anchorTo(card, engine::AnchorX::Left);
  struct Slot {
    OrderSlot slot;
    engine::Vec2 at;
  };
  constexpr Slot kSlots[] = {{OrderSlot::Cream, {-44, 39}},
                             {OrderSlot::Chunk, {44, 39}},
                             {OrderSlot::Cone, {-44, -47}},
                             {OrderSlot::Topping, {44, -47}}};
  for (const Slot& s : kSlots) {
    // The clip holds no picture: it is part of the card's art.
    if (s.slot == OrderSlot::Cone) world.create("Clip", &card);
    engine::GameObject& slot = addImage(world, card, std::string(orderSlotName(s.slot)), "", {72, 72}, s.at);
    slot.get<engine::Image>()->raycastTarget = false;
    if (s.slot == OrderSlot::Cream) addColourAidMark(world, slot, {24, -22}, 46);
  }
  return card;
}

std::shared_ptr<const engine::AnimatorController> loopingAnimation(
    const std::string& state, float length, const std::vector<engine::AnimatedProperty>& properties,
    const std::vector<engine::Vec2>& timeValueKeys) {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimationState s;
  s.name = state;
  s.length = length;
  s.loop = true;
  for (engine::AnimatedProperty property : properties) {
    engine::AnimationTrack track;
    track.property = property;
    for (engine::Vec2 key : timeValueKeys) track.keys.push_back({key.x, key.y});
    s.tracks.push_back(std::move(track));
  }
  controller->states.push_back(std::move(s));
  controller->defaultState = state;
  return controller;
}

namespace {

engine::ObjectRef pieceTemplate(engine::World& world, const std::string& name, const std::string& path,
                                float size, int order) {
  engine::GameObject& piece = world.createTemplate(name);
  piece.setTag("chunks");
  auto& sprite = piece.add<engine::SpriteRenderer>();
  sprite.sprite = picture(path, {size, size});
  sprite.sortingOrder = order;
  auto& body = piece.add<engine::Rigidbody2D>();
  body.mass = 0.05f;
  body.angularDrag = 2;
  // Round-ish: two pieces dropped at one point push each other sideways, not one onto the other.
  auto& shape = piece.add<engine::PolygonCollider2D>();
  float r = size * 0.42f;
  for (int corner = 0; corner < 6; ++corner) {
    float a = static_cast<float>(corner) * engine::kPi / 3;
    shape.points.push_back({r * std::cos(a), r * std::sin(a)});
  }
  shape.bounciness = 0.05f;
  shape.friction = 0.6f;
  return piece;
}

}  // namespace

std::vector<engine::ObjectRef> buildChunkPieceTemplates(engine::World& world) {
  std::vector<engine::ObjectRef> pieces(1);  // entry 0: no kind
  for (int kind = 1; kind <= kKinds; ++kind)
    pieces.push_back(pieceTemplate(world, "Chunk" + std::string(kChunkNames[kind]), order_art::chunk(kind),
                                   0.26f, kChunkPieceOrder));
  return pieces;
}

std::vector<engine::ObjectRef> buildToppingPieceTemplates(engine::World& world) {
  std::vector<engine::ObjectRef> pieces(1);
  for (int kind = 1; kind <= kKinds; ++kind)
    pieces.push_back(pieceTemplate(world, "Topping" + std::string(kToppingNames[kind]),
                                   order_art::topping(kind), 0.3f, kToppingPieceOrder));
  return pieces;
}

namespace {

// Station sizes of the containers, in world units. Cones and cups are drawn pinned at their top
// (their rim line), so the cream rises out of every one of them from the same place; the cups
// differ less in height than in width, so that each still stands on the one cup stand.
engine::Vec2 containerSize(int cone) {
  switch (cone) {
    case 2:
      return {0.89f, 0.70f};
    case 3:
      return {0.97f, 0.74f};
    case 5:
      return {1.04f, 0.78f};
    default:
      return {0.80f, 1.17f};
  }
}

// The cream pictures in the cone's cream layer units (the layer is scaled down, see the
// filling station): all as wide as the layer, as tall as their art for that width.
constexpr float kCreamWidth = 2.5f;
engine::Sprite creamPicture(int cone, int layer) {
  engine::Vec2 art = cone == 2   ? engine::Vec2{140, 80}
                     : cone == 3 ? engine::Vec2{170, 95}
                     : cone == 5 ? engine::Vec2{200, 110}
                                 : engine::Vec2{150, 130};
  engine::Sprite sprite = picture(order_art::cream(cone, layer), {kCreamWidth, kCreamWidth * art.y / art.x});
  // The round top keeps its shape while the column below it stretches.
  sprite.sliceTop = 0.45f;
  sprite.sliceBottom = 0.05f;
  return sprite;
}

std::vector<engine::Sprite> creamsFor(int cone) {
  std::vector<engine::Sprite> creams;
  for (int layer = 0; layer <= kKinds; ++layer) creams.push_back(creamPicture(cone, layer));
  return creams;
}

engine::GameObject& buildPictureLibrary(engine::World& world) {
  // Never active: it only lends its picture lists, and its bubble must never act as one.
  engine::GameObject& holder = world.create("StationPictures");
  holder.setActive(false);
  engine::GameObject& lists = world.create("Pictures", &holder);
  auto& library = lists.add<PopUp>();
  for (int kind = 0; kind <= kKinds; ++kind) {
    library.SelectedCones.push_back(picture(order_art::coneBack(kind), containerSize(kind)));
    library.SelectedConesFront.push_back(picture(order_art::coneFront(kind), containerSize(kind)));
    library.SelectedTopingsForCones.push_back(picture(order_art::topping(kind), {0.3f, 0.3f}));
    library.SelectedTopingsForCups.push_back(picture(order_art::topping(kind), {0.3f, 0.3f}));
    library.SelectedChunks.push_back(picture(order_art::chunkCard(kind), {0.4f, 0.4f}));
  }
  library.ConeCreamLayers = creamsFor(1);
  library.SmallCupCreamLayers = creamsFor(2);
  library.MediumCupCreamLayers = creamsFor(3);
  library.LargeCupCreamLayers = creamsFor(5);
  return holder;
}

// A pointer: a hand whose fingertip is the pointer's position. The game tints the sprite on its
// part kPointerTintPart to show or hide it; the hand itself is a UI picture, so it is drawn over the buttons.
void addPointer(engine::World& world, engine::GameObject& canvas, std::string_view name, engine::Vec3 at) {
  engine::GameObject& pointer = world.create(std::string(name), &canvas);
  pointer.setPosition(at);
  // The hand carries the tint the game shows and hides the pointer by; PointerPicture moves it
  // beside what it points at. The picture below it taps.
  engine::GameObject& hand = world.create(std::string(kPointerTintPart), &pointer);
  hand.add<engine::SpriteRenderer>().color = {1, 1, 1, 0};
  auto& follower = hand.add<PointerPicture>();
  engine::GameObject& handPicture = world.create("HandPicture", &hand);
  follower.picture = handPicture;
  constexpr engine::Vec2 kFingertipToCentre{34, -52};
  constexpr float kRestAbove = 6;
  constexpr float kPressAbove = 20;
  handPicture.setLocalPosition({kFingertipToCentre.x, kFingertipToCentre.y + kRestAbove, 0});
  auto& image = handPicture.add<engine::Image>();
  image.sprite = picture("art/hand_pointer.svg", {96, 112});
  image.size = {96, 112};
  image.color = {1, 1, 1, 0};
  image.raycastTarget = false;  // a hint never takes the tap meant for what it points at
  // A gentle tap, so the hint catches the eye: the finger rests just short of the pointer's
  // position and presses up past it, into what it points at.
  auto& tap = handPicture.add<engine::Animator>();
  tap.controller = loopingAnimation("Tap", 0.9f, {engine::AnimatedProperty::PositionY},
                                    {{0, kFingertipToCentre.y + kRestAbove},
                                     {0.45f, kFingertipToCentre.y + kPressAbove},
                                     {0.9f, kFingertipToCentre.y + kRestAbove}});
}

void buildPointers(engine::World& world) {
  // Tied to no camera: drawn last, over every view, through whichever camera is the main one.
  engine::GameObject& canvas = world.create("StationPointers");
  auto& layer = canvas.add<engine::Canvas>();
  layer.sortingOrder = 100;
  canvas.setLocalScale({kUnitsPerCanvasPixel, kUnitsPerCanvasPixel, 1});
  canvas.setPosition({kCameraAt.x, kCameraAt.y, 0});
  addPointer(world, canvas, kHintPointer, {kCameraAt.x, kCameraAt.y, 0});
  addPointer(world, canvas, kTutorialPointer, {kCameraAt.x, kCameraAt.y, 0});
}

}  // namespace

SharedParts buildSharedParts(engine::World& world) {
  buildPointers(world);
  return {buildPictureLibrary(world)};
}

}  // namespace station_scene

void buildStations(engine::World& world, GameplayScene& scene) {
  namespace ss = station_scene;
  ss::SharedParts shared = ss::buildSharedParts(world);
  engine::GameObject& filling = ss::buildFillingStation(world, scene, shared);
  engine::GameObject& cream = ss::buildCreamStation(world, filling);
  ss::linkFillingToCream(filling, cream);
  scene.creamStation = cream;
  scene.fillingStation = filling;
  // Both wait for an order: the customer area's camera is the main one until then.
  cream.setActive(false);
  filling.setActive(false);
}

}  // namespace game
