// The level's overlay in the gameplay scene: the top bar (clock, coins against the target,
// speaker, pause), the start-of-level pop-ups, the level-1 pointer at the customers, the
// result panels with their sounds and confetti, and the mixer shop.
//
// The overlay has a camera of its own, drawn over every view of the scene, so the clock and
// the pause button stay in sight whether the player is with the customers or at a station.
#include "customers/angry_leave.h"
#include "customers/customer_manager.h"
#include "level/customer_pointer.h"
#include "level/goal_label.h"
#include "level/pause_key.h"
#include "level/time_managing.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/anchor.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "scenes/gameplay_scene.h"
#include "scenes/hud_parts.h"
#include "scenes/menu_parts.h"
#include "scenes/settings_parts.h"
#include "state/coins_management.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

// Far from everything the scene shows: these cameras see only what is put in front of them.
constexpr Vec3 kHudCameraAt{-100, 0, -10};
constexpr Vec3 kConfettiCameraAt{-200, 0, -10};
constexpr float kHudDepth = 50;
constexpr float kTopBarY = 354;  // a slim band: order bubbles reach up close to the top

engine::Camera& addOverlayCamera(World& world, const std::string& name, Vec3 at, float depth) {
  engine::Camera& camera = menu::addCamera(world, name, at, "Untagged");
  camera.depth = depth;
  camera.clear = false;
  return camera;
}

// A rounded pill for a value in the top bar, with an icon on its left.
GameObject& addPill(World& world, GameObject& canvas, const std::string& name, const std::string& icon,
                    Vec2 at, float width) {
  GameObject& pill = menu::addPanel(world, canvas, name, "panel_small", at, {width, 72});
  pill.get<engine::Image>()->raycastTarget = false;
  menu::addImage(world, pill, name + "Icon", icon, {-width * 0.5f + 36, 1}, {48, 48});
  return pill;
}

menu::LabelStyle valueStyle(float width) {
  menu::LabelStyle s;
  s.fontSize = 38;
  s.size = {width, 52};
  return s;
}

TimeManaging& buildTopBar(World& world, GameObject& canvas) {
  // The clock and the goal keep to the left edge, coins, speaker and pause to the right one.
  GameObject& clockPill = addPill(world, canvas, "ClockPill", "icon_clock", {-490, kTopBarY}, 200);
  engine::anchorTo(clockPill, engine::AnchorX::Left);
  GameObject& clock = menu::addLabel(world, clockPill, "LevelClock", "00:00", {22, 1}, valueStyle(130));
  auto& level = clock.add<TimeManaging>();

  GameObject& goalPill = addPill(world, canvas, "GoalPill", "coin", {-230, kTopBarY}, 240);
  engine::anchorTo(goalPill, engine::AnchorX::Left);
  GameObject& goal = menu::addLabel(world, goalPill, "GoalLabel", "0 / 0", {22, 1}, valueStyle(170));
  goal.add<GoalLabel>().label = goal.get<engine::Text>();

  engine::anchorTo(menu::addSoundButton(world, canvas, {456, kTopBarY}, 80), engine::AnchorX::Right);
  GameObject& pause = menu::addRoundButton(world, canvas, "PauseButton", "neutral", "icon_pause",
                                           {548, kTopBarY}, 84, {level, &TimeManaging::PauseBtn, "PauseBtn"});
  engine::anchorTo(pause, engine::AnchorX::Right);
  level.PauseButton = pause;
  return level;
}

// The coin balance. The customer area normally brings it (deliveries book through it); a scene
// without one gets it here, so that purchases and deliveries are still kept.
GameObject& coinBalance(World& world, GameObject& canvas, GameplayScene& scene) {
  for (GameObject* o : world.allObjects())
    if (o->get<CoinsManagement>()) return *o;
  GameObject& pill = addPill(world, canvas, "CoinsPill", "coin", {250, kTopBarY}, 200);
  engine::anchorTo(pill, engine::AnchorX::Right);
  GameObject& balance = menu::addLabel(world, pill, "CoinsTotal", "0", {22, 1}, valueStyle(130));
  auto& coins = balance.add<CoinsManagement>();
  coins.CoinsTotal = balance.get<engine::Text>();
  if (GameObject* camera = scene.customerCamera.get())
    if (auto* spawner = camera->get<CustomerManager>(); spawner && !spawner->Con) spawner->Con = balance;
  return balance;
}

void buildTaskPopUp(World& world, GameObject& canvas, TimeManaging& level) {
  GameObject& popUp = menu::addImage(world, canvas, "TaskPopUp", "task_popup", {0, 40}, {520, 300});
  menu::LabelStyle caption;
  caption.fontSize = 34;
  caption.size = {240, 44};
  menu::addWords(world, popUp, "TaskCaption", "task.caption", {112, 96}, caption);
  menu::LabelStyle target = valueStyle(220);
  target.fontSize = 64;
  target.size.y = 84;  // one line of the large figure
  GameObject& text = menu::addLabel(world, popUp, "TaskText", "0", {112, 6}, target);
  menu::LabelStyle note;
  note.fontSize = 28;
  note.size = {250, 80};
  menu::addWords(world, popUp, "TaskNote", "task.note", {112, -84}, note);
  popUp.setActive(false);
  level.TaskPopUp = popUp;
  level.TaskText = text.get<engine::Text>();
}

void buildHintPopUp(World& world, GameObject& canvas, TimeManaging& level) {
  GameObject& popUp = menu::addImage(world, canvas, "OrderPop", "hint_popup", {0, 70}, {520, 300});
  // The words go on a strip under the picture, which already shows a tap on a customer.
  GameObject& strip = menu::addImage(world, popUp, "OrderPopStrip", "panel_small", {0, -196}, {640, 80});
  menu::LabelStyle hint;
  hint.fontSize = 31;
  hint.size = {610, 56};
  menu::addWords(world, strip, "OrderPopText", "hint.take_order", {0, 1}, hint);
  popUp.setActive(false);
  level.OrderPop = popUp;
}

// Why the stations closed when an order's countdown ran out while it was being made: over the
// counter front, clear of the customers' faces and bubbles (under the top bar it hid the bubbles
// of the customers left waiting). Active and invisible until shown.
void buildLeaveNotice(World& world, GameObject& canvas) {
  GameObject& note = menu::addImage(world, canvas, "LeaveNotice", "panel_small", {0, -262}, {660, 84});
  menu::LabelStyle text;
  text.fontSize = 32;
  text.size = {620, 56};
  menu::addLabel(world, note, "LeaveNoticeText", "Too slow! That customer left.", {0, 2}, text);
  note.add<LeaveNotice>();
}

// The pointer at the customers on level 1: an arrow bobbing beside the first waiting customer,
// pointing at them, invisible until the hint shows it.
void buildCustomerPointer(World& world, GameplayScene& scene) {
  GameObject& pointer = world.create("CustomerSceneIndication");
  pointer.setPosition({-0.9f, 0.4f, 0});
  pointer.add<CustomerPointer>().Cams = scene.customerCamera;
  GameObject& arrow = world.create("CustomerSceneIndicationArrow", &pointer);
  arrow.setLocalEulerAngles({0, 0, 90});  // the picture points down; this one points right
  auto& sprite = arrow.add<engine::SpriteRenderer>();
  sprite.sprite = menu::sprite("arrow_pointer", {0.62f, 0.74f});
  sprite.color = {1, 1, 1, 0};
  sprite.sortingOrder = 40;
  if (world.hasEngine())
    world.engine()
        .tweens()
        .localMoveX(arrow, 0.2f, 0.45f)
        .setEase(engine::Ease::InOutSine)
        .setLoops(-1, engine::LoopType::Yoyo);
}

void buildResultEffects(World& world) {
  for (auto [name, clip] :
       {std::pair{"GoodJob", "sounds/goodjob.wav"}, std::pair{"tryagain", "sounds/tryagain.wav"}}) {
    auto& source = world.create(name).add<engine::AudioSource>();
    source.clip = clip;
  }
  // Under the top bar's canvas, so the confetti falls behind the win panel and the shop.
  engine::Camera& camera = addOverlayCamera(world, "ConfettiCamera", kConfettiCameraAt, kHudDepth - 1);
  GameObject& confetti = world.create("finaltaskparticles2");
  confetti.setPosition({camera.gameObject().position().x, 3.0f, 0});
  auto& emitter = confetti.add<engine::ParticleEmitter>();
  emitter.sprite = menu::sprite("particle_confetti");
  emitter.colourChoices = {{1.0f, 0.42f, 0.42f, 1}, {1.0f, 0.82f, 0.35f, 1}, {0.36f, 0.81f, 0.43f, 1},
                           {0.62f, 0.72f, 1.0f, 1}, {1.0f, 0.62f, 0.72f, 1}, {0.66f, 0.93f, 0.78f, 1}};
  emitter.burst = 160;
  emitter.rate = 60;
  emitter.duration = 1.5f;
  emitter.lifetime = 3.2f;
  emitter.lifetimeSpread = 0.6f;
  emitter.speed = 2.2f;
  emitter.speedSpread = 1.4f;
  emitter.directionDegrees = 270;
  emitter.spreadDegrees = 70;
  emitter.gravity = {0, -1.6f};
  emitter.emitBox = {8.4f, 0.2f};
  emitter.startSize = 0.16f;
  emitter.endSize = 0.12f;
  emitter.sizeSpread = 0.04f;
  emitter.spin = 360;
  emitter.sortingOrder = 60;
  emitter.maxParticles = 500;
}
}  // namespace

void buildGameplayHud(World& world, GameplayScene& scene) {
  engine::Camera& camera = addOverlayCamera(world, "HudCamera", kHudCameraAt, kHudDepth);
  GameObject& canvas = menu::addCanvas(world, "HudCanvas", camera).gameObject();
  menu::addMusicKeeper(world);
  menu::installButtonSounds(world);

  TimeManaging& level = buildTopBar(world, canvas);
  level.Cams = scene.customerCamera;
  level.Con = coinBalance(world, canvas, scene);
  level.gameObject().add<PauseKey>().level = &level;

  buildTaskPopUp(world, canvas, level);
  buildHintPopUp(world, canvas, level);
  buildLeaveNotice(world, canvas);
  buildCustomerPointer(world, scene);
  buildResultEffects(world);
  GameObject& pauseCard = buildPausePanel(world, canvas, level);
  buildLevelCompletePanel(world, canvas, level);
  buildLevelFailedPanel(world, canvas, level);
  buildUpgradePanel(world, canvas, level);
  // Over every panel: it opens from the pause panel.
  SettingsPanel& settings = buildSettingsPanel(world, canvas);
  addSettingsButton(world, pauseCard, {262, 178}, settings, 88);
}

}  // namespace game
