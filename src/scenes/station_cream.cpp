// The cream station: the cream machine, the chunk machine, the mixer with its bowl and clock,
// the cone shelf and the order card.
#include <string>
#include <vector>

#include "customers/order_kinds.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/anchor.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "preparation/collider1.h"
#include "preparation/cream_selection.h"
#include "preparation/mixer_motion.h"
#include "scenes/colour_aid_parts.h"
#include "scenes/gameplay_scene.h"
#include "scenes/station_parts.h"

namespace game::station_scene {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

constexpr Vec2 kMachinePixels{546, 156};  // half its height below the origin: hidden at y 478
constexpr float kButtonSpacing = 84;
// The stand mixer's body stands on the counter left of the bowl; its head turns on a hinge at
// the top of the column and reaches over the bowl, so the whisk under its nose hangs in the bowl
// when the head is down (the pictures' proportions: 100 px to the unit).
constexpr Vec3 kMixerAt{24.15f, kCounterY + 0.95f, 0};
constexpr Vec2 kMixerSize{1.9f, 2.0f};
constexpr Vec3 kHingeOnBody{-0.10f, 0.70f, 0};
constexpr Vec3 kHeadOnHinge{1.05f, -0.02f, 0};
constexpr Vec2 kHeadSize{2.8f, 0.8f};
constexpr Vec3 kWhiskOnHinge{2.05f, -0.80f, 0};
constexpr Vec2 kWhiskSize{0.6f, 0.9f};
// The on/off button sits on the column's front.
constexpr Vec3 kMixerButtonAt{24.05f, kCounterY + 0.9f, 0};
constexpr Vec3 kBowlAt{26.1f, kCounterY + 0.55f, 0};
constexpr int kMixerHeadOrder = kStandOrder + 1;
constexpr int kSwirlOrder = kPouringOrder;     // over the mixed cream; nothing pours while mixing
constexpr int kWhiskOrder = kChunkPieceOrder;  // in the bowl: behind its front
constexpr int kBitCount = 4;
// High on the wall over the bowl: it shows only while the mixer runs, when the machines are away.
constexpr Vec3 kClockAt{27.15f, 1.2f, 0};
constexpr float kClockSize = 1.2f;
// The chosen cone stands on a plate on the counter, right of the bowl.
constexpr Vec2 kConePreviewPixels{245, -98};
constexpr Vec3 kPreviewPlateAt{26.1f + 245 * kUnitsPerCanvasPixel, -1.08f, 0};

GameObject& addMachine(World& world, GameObject& canvas, const std::string& name, const std::string& art) {
  GameObject& machine = addImage(world, canvas, name, art, kMachinePixels, {0, CreamSelection::kParkedY});
  machine.get<engine::Image>()->raycastTarget = false;
  return machine;
}

float buttonX(int k) {
  return (static_cast<float>(k) - 2.5f) * kButtonSpacing;
}

// The cream that pours from the spout into the bowl while a layer grows.
GameObject& addPouringCream(World& world, GameObject& machine) {
  GameObject& spout = world.create("PouringCream", &machine);
  spout.setLocalPosition({0, -kMachinePixels.y * 0.5f + 4, 0});
  auto& stream = spout.add<engine::ParticleEmitter>();
  stream.sprite = picture("art/particle_drop.svg", {0.12f, 0.16f});
  stream.looping = true;
  stream.rate = 70;
  stream.lifetime = 0.42f;
  stream.lifetimeSpread = 0.05f;
  stream.speed = 1.2f;
  stream.speedSpread = 0.2f;
  stream.directionDegrees = 270;
  stream.spreadDegrees = 6;
  stream.gravity = {0, -6};
  stream.startSize = 0.15f;
  stream.endSize = 0.11f;
  stream.emitBox = {0.12f, 0};
  stream.sortingOrder = kPouringOrder;
  return spout;
}

MixerMotion& buildMixer(World& world, GameObject& group) {
  GameObject& mixer =
      addSprite(world, &group, "Mixer", "art/mixer_body_1.svg", kMixerSize, kMixerAt, kStandOrder);
  auto& motion = mixer.add<MixerMotion>();
  GameObject& hinge = world.create("MixerHead", &mixer);
  hinge.setLocalPosition(kHingeOnBody);
  hinge.setLocalEulerAngles({0, 0, MixerMotion::kRaisedDegrees});
  motion.Head = hinge;
  motion.HeadPicture = addSprite(world, &hinge, "MixerHeadPicture", "art/mixer_head_1.svg", kHeadSize,
                                 kHeadOnHinge, kMixerHeadOrder);
  motion.Whisk =
      addSprite(world, &hinge, "Whisk", "art/mixer_whisk.svg", kWhiskSize, kWhiskOnHinge, kWhiskOrder);
  GameObject& grinder = world.create("Grinder", &mixer);
  auto& sound = grinder.add<engine::AudioSource>();
  sound.clip = "sounds/grinder.wav";
  sound.loop = true;  // grinds for as long as the mixing runs
  GameObject& tick = world.create("ticktick", &group);
  auto& ticking = tick.add<engine::AudioSource>();
  ticking.clip = "sounds/ticktick.wav";
  ticking.loop = true;
  return motion;
}

struct Bowl {
  GameObject* bowl;
  GameObject* unmixed;
  GameObject* mixed;
  GameObject* swirl;
  std::vector<engine::ObjectRef> bits;
};

Bowl buildBowl(World& world, GameObject& group) {
  GameObject& bowl = world.create("Bowl", &group);
  bowl.setPosition(kBowlAt);
  Vec2 size{1.9f, 1.06f};
  addSprite(world, &bowl, "BowlBack", "art/bowl_back.svg", size, {0, 0, 0}, kBowlBackOrder);
  GameObject& unmixed =
      addSprite(world, &bowl, "SelectedMixingLayer", "", {1.5f, 0.55f}, {0, 0.2f, 0}, kUnmixedOrder);
  GameObject& mixed = addSprite(world, &bowl, "OrignalMixingLayer", "art/bowl_mixed.svg", {1.5f, 0.65f},
                                {0, 0.22f, 0}, kMixedOrder);
  GameObject& swirlStreaks =
      addSprite(world, &bowl, "MixingSwirl", "art/bowl_swirl.svg", {1.5f, 0.65f}, {0, 0.22f, 0}, kSwirlOrder);
  std::vector<engine::ObjectRef> bits;
  for (int k = 0; k < kBitCount; ++k)
    bits.push_back(addSprite(world, &bowl, "MixingBit", "", {0.2f, 0.2f}, {0, 0.36f, 0}, kChunkPieceOrder));
  auto& swirl = mixed.add<engine::Animator>();
  swirl.controller = loopingAnimation("Mixing", 0.5f, {engine::AnimatedProperty::ScaleX},
                                      {{0, 1}, {0.25f, 1.05f}, {0.5f, 1}});
  swirl.setEnabled(false);
  addSprite(world, &bowl, "BowlFront", "art/bowl_front.svg", size, {0, 0, 0}, kBowlFrontOrder);

  // The bowl's floor catches the chunk pieces; its sides keep them in.
  GameObject& floor = world.create("machine", &bowl);
  // High enough that the pieces lie on the cream, where they are seen.
  floor.setLocalPosition({0, 0.17f, 0});
  floor.add<engine::BoxCollider2D>().size = {1.3f, 0.12f};
  floor.add<collider1>();
  for (float side : {-1.0f, 1.0f}) {
    GameObject& wall = world.create("BowlSide", &bowl);
    wall.setLocalPosition({side * 0.74f, 0.4f, 0});
    wall.setLocalEulerAngles({0, 0, side * 22});
    wall.add<engine::BoxCollider2D>().size = {0.08f, 0.5f};
  }
  return {&bowl, &unmixed, &mixed, &swirlStreaks, std::move(bits)};
}

GameObject& buildClock(World& world, GameObject& group, CreamSelection& station) {
  GameObject& clock = world.create("Clock", &group);
  clock.setPosition(kClockAt);
  addSprite(world, &clock, "ClockFace", "art/clock_face.svg", {kClockSize, kClockSize}, {0, 0, 0},
            kStandOrder);
  GameObject& centre = world.create("ClockCentre", &clock);
  centre.setLocalPosition({0, 0, 0});                     // the dial's centre is the face picture's centre
  GameObject& hand = world.create("ClockHand", &centre);  // turns about the face's centre
  station.ClockHand = hand;
  // The hand picture's centre is its pivot; it reaches most of the way to the dial's ticks.
  addSprite(world, &hand, "HandPicture", "art/clock_hand.svg", {0.205f * kClockSize, 0.64f * kClockSize},
            {0, 0, 0}, kStandOrder + 1);
  clock.setActive(false);
  return clock;
}

void buildCreamMachine(World& world, GameObject& canvas, CreamSelection& station) {
  GameObject& machine = addMachine(world, canvas, "CreamMachine", "art/machine_cream.svg");
  station.LayerButtons.assign(1, {});  // entry 0 unused, as in every list by kind
  for (int k = 0; k < kKinds; ++k) {
    int kind = k + 1;
    GameObject& tub = addButton(world, machine, "Cream" + std::string(kCreamNames[kind]),
                                "art/tub_" + std::string(kCreamNames[kind]) + ".svg", {74, 74},
                                {buttonX(k), 10}, {station, &CreamSelection::layerBtn, kind, "layerBtn"});
    addColourAidMark(world, tub, {24, -20}, 46);
    station.LayerButtons.push_back(tub);
  }
  station.PouringCream = addPouringCream(world, machine);
  station.CreamMachine = machine;
}

void buildChunkMachine(World& world, GameObject& canvas, CreamSelection& station) {
  GameObject& machine = addMachine(world, canvas, "ChunkMachine", "art/machine_chunk.svg");
  station.ChunkButtons.assign(1, {});
  for (int k = 0; k < kKinds; ++k) {
    int kind = k + 1;
    GameObject& jar =
        addButton(world, machine, "Jar" + std::string(kChunkNames[kind]),
                  "art/jar_" + std::string(kChunkNames[kind]) + ".svg", {64, 75}, {buttonX(k), 10},
                  {station, &CreamSelection::layerBtnOfChunk, kind, "layerBtnOfChunk"});
    jar.get<engine::Button>()->interactable = false;  // each opens once the machine is in place
    station.ChunkButtons.push_back(jar);
  }
  station.ChunkMachine = machine;
}

void buildConeShelf(World& world, GameObject& canvas, CreamSelection& station) {
  GameObject& shelf = world.create("ConeShelf", &canvas);
  // Below the order card, at its distance from the left edge: whole at 4:3 and clear of Next.
  engine::anchorTo(shelf, engine::AnchorX::Left, engine::AnchorY::Bottom);
  for (int kind = 1; kind <= kKinds; ++kind) {
    Vec2 at{-480 + 118 * static_cast<float>(kind - 1), -300};
    GameObject& plate =
        addImage(world, shelf, "ConePlate" + std::to_string(kind), "art/cone_button_bg.svg", {108, 108}, at);
    plate.get<engine::Image>()->raycastTarget = false;
    addButton(world, shelf, "cone" + std::to_string(kind), order_art::coneCard(kind), {86, 86}, at,
              {station, &CreamSelection::BtnOfConesToBeSelected, kind, "BtnOfConesToBeSelected"});
  }
}

}  // namespace

GameObject& buildCreamStation(World& world, GameObject& filling) {
  GameObject& group = world.create("CreamSelectionScene");
  group.setActive(false);
  GameObject& cameraObject = addStationCamera(world, group, "CreamCamera");
  auto& station = group.add<CreamSelection>();
  station.Cam = cameraObject.get<engine::Camera>();
  // The group is its own backdrop: hidden at the hand-over, shown again with the next order.
  station.CreamSelectionbg = group;
  station.FillingSide = filling;
  addSprite(world, &group, "CreamBackdrop", "art/station_cream_bg.svg", {kBackdropWidth, kViewHeight},
            {kCameraAt.x, kCameraAt.y, 0}, kBackdropOrder);

  MixerMotion& motion = buildMixer(world, group);
  Bowl bowl = buildBowl(world, group);
  motion.Bowl = bowl.bowl;
  motion.MixedLayer = bowl.mixed;
  motion.Swirl = bowl.swirl;
  motion.Bits = bowl.bits;
  addSprite(world, &group, "PreviewPlate", "art/counter_plate.svg", {1.1f, 0.28f}, kPreviewPlateAt,
            kStandOrder);
  station.SelectedMixingLayer = bowl.unmixed;
  station.OrignalMixingLayer = bowl.mixed;
  station.Clock = buildClock(world, group, station);

  GameObject& canvas = addCanvas(world, group, "CreamCanvas", cameraObject);
  station.Grid = addOrderCard(world, canvas, "OrderCard");
  buildCreamMachine(world, canvas, station);
  buildChunkMachine(world, canvas, station);
  Vec2 mixerHead{(kMixerButtonAt.x - kCameraAt.x) / kUnitsPerCanvasPixel,
                 (kMixerButtonAt.y - kCameraAt.y) / kUnitsPerCanvasPixel};
  GameObject& on = addButton(world, canvas, "OnButton", "art/button_on.svg", {96, 96}, mixerHead,
                             {station, &CreamSelection::CallingOfButtonToMix, "CallingOfButtonToMix"});
  GameObject& off = addButton(world, canvas, "OffButton", "art/button_off.svg", {96, 96}, mixerHead,
                              {station, &CreamSelection::CallingOffButton, "CallingOffButton"});
  on.setActive(false);
  off.setActive(false);
  station.OnButtonOfMixing = on;
  station.OffButtonOfMixing = off;
  motion.RunningSignal = off;
  GameObject& preview = addImage(world, canvas, "SelectedCone", "", {140, 140}, kConePreviewPixels);
  preview.get<engine::Image>()->raycastTarget = false;
  preview.setActive(false);
  station.SelectedCone = preview;
  buildConeShelf(world, canvas, station);
  GameObject& next = addButton(world, canvas, "NextCreamSelectionScene", "art/next_button.svg", {200, 91},
                               {440, -300}, {station, &CreamSelection::nextbtn, "nextbtn"});
  engine::anchorTo(next, engine::AnchorX::Right, engine::AnchorY::Bottom);

  // The lists, by kind (entry 0 unused).
  for (int kind = 0; kind <= kKinds; ++kind) {
    station.CreamFlavor.push_back(picture(order_art::creamCard(kind), {72, 72}));
    station.chunks.push_back(picture(order_art::chunkCard(kind), {72, 72}));
    station.Cone.push_back(picture(order_art::coneCard(kind), {72, 72}));
    station.Toping.push_back(picture(order_art::toppingCard(kind), {72, 72}));
    std::string layer = kind == 0 ? "" : "art/bowl_layer_" + std::string(kCreamNames[kind]) + ".svg";
    station.TotalLayers.push_back(picture(layer, {1.5f, 0.55f}));
  }
  station.Coloring = creamColours();
  station.newchunks = buildChunkPieceTemplates(world);
  return group;
}

}  // namespace game::station_scene
