/*
 * Builds the objects of menus and overlays by stacking small helpers on one another. addImage
 * makes a placed picture; panels, shades and buttons are that picture with press blocking, a tint
 * or a Button added, and the round and captioned buttons put children on top. Text takes a
 * parallel path, where addWords is addLabel plus a Caption holding the key. The builders create
 * their objects in the given World and return a reference, so callers can nest more children or
 * wire behaviours. Nothing is stored here between calls.
 */
#include "scenes/menu_parts.h"

#include <memory>

#include "language/caption.h"
#include "language/caption_layout.h"
#include "language/language.h"
#include "platform/ads/ad_overlay.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"
#include "presentation/bg_sound_controller.h"
#include "presentation/sound_toggle.h"

namespace game::menu {

namespace {
constexpr engine::Vec2 kScreen{1200, 800};
}  // namespace

std::string art(const std::string& name) {
  return "art/" + name + ".svg";
}

engine::Sprite sprite(const std::string& name, engine::Vec2 size) {
  engine::Sprite s;
  s.picture = art(name);
  s.size = size;
  return s;
}

engine::Camera& addCamera(engine::World& world, const std::string& name, engine::Vec3 at,
                          const std::string& tag) {
  engine::GameObject& o = world.create(name);
  o.setTag(tag);
  o.setPosition(at);
  return o.add<engine::Camera>();
}

engine::Canvas& addCanvas(engine::World& world, const std::string& name, engine::Camera& camera,
                          int sortingOrder) {
  auto& canvas = world.create(name).add<engine::Canvas>();
  canvas.camera = &camera;
  canvas.referenceSize = kScreen;
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

engine::GameObject& addImage(engine::World& world, engine::GameObject& parent, const std::string& name,
                             const std::string& picture, engine::Vec2 at, engine::Vec2 size,
                             bool blocksPresses) {
  engine::GameObject& o = world.create(name, &parent);
  // Local, so `at` counts from the parent's origin: a child at {0, 0} sits in the middle of its
  // button wherever that button is.
  o.setLocalPosition({at.x, at.y, 0});
  auto& image = o.add<engine::Image>();
  // An empty name leaves the Image without a sprite, which addDimmer uses for a plain shade;
  // without the test the path would become "art/.svg".
  if (!picture.empty()) image.sprite = sprite(picture);
  image.size = size;
  image.raycastTarget = blocksPresses;
  return o;
}

engine::GameObject& addPanel(engine::World& world, engine::GameObject& parent, const std::string& name,
                             const std::string& picture, engine::Vec2 at, engine::Vec2 size) {
  // Drawn whole: the software renderer leaves hairline seams between the parts of a sliced
  // picture, and the panels are used close to their own proportions anyway.
  return addImage(world, parent, name, picture, at, size, true);
}

engine::GameObject& addDimmer(engine::World& world, engine::GameObject& parent, const std::string& name) {
  engine::GameObject& o = addImage(world, parent, name, "", {0, 0}, kFullScreenSize, true);
  o.get<engine::Image>()->color = kDim;
  o.setTag(std::string(engine::kScreenDimmerTag));  // the advert banner darkens with the screen
  return o;
}

engine::GameObject& addLabel(engine::World& world, engine::GameObject& parent, const std::string& name,
                             const std::string& text, engine::Vec2 at, const LabelStyle& style) {
  engine::GameObject& o = world.create(name, &parent);
  o.setLocalPosition({at.x, at.y, 0});
  auto& label = o.add<engine::Text>();
  label.text = text;
  label.fontSize = style.fontSize;
  label.size = style.size;
  label.color = style.color;
  label.outlineWidth = style.outline;
  label.alignment = style.align;
  label.shrinkToFit = true;
  return o;
}

engine::GameObject& addWords(engine::World& world, engine::GameObject& parent, const std::string& name,
                             const std::string& key, engine::Vec2 at, const LabelStyle& style) {
  engine::GameObject& o = addLabel(world, parent, name, tr(world.engine(), key), at, style);
  o.add<Caption>().key = key;
  return o;
}

engine::GameObject& addButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                              const std::string& picture, engine::Vec2 at, engine::Vec2 size,
                              const OnClick& onClick) {
  engine::GameObject& o = addImage(world, parent, name, picture, at, size, true);
  // The binding runs here and onClick is not kept, so callers may pass a temporary. It holds its
  // target by reference, so the behaviour must already exist.
  onClick.bindTo(o.add<engine::Button>());
  return o;
}

engine::GameObject& addRoundButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                                   const std::string& colour, const std::string& icon, engine::Vec2 at,
                                   float diameter, const OnClick& onClick) {
  // The icon is 0.55 of the diameter and raised by 0.03 of it: at 100 it is 55 pixels wide and 3
  // above the middle. It does not block presses, so one on the icon still reaches the button.
  engine::GameObject& o =
      addButton(world, parent, name, "button_round_" + colour, at, {diameter, diameter}, onClick);
  // The round buttons' art sits a little above centre (their shadow is below).
  addImage(world, o, name + "Icon", icon, {0, diameter * 0.03f}, {diameter * 0.55f, diameter * 0.55f});
  return o;
}

engine::GameObject& addCaptionButton(engine::World& world, engine::GameObject& parent,
                                     const std::string& name, const std::string& colour,
                                     const std::string& captionKey, engine::Vec2 at, engine::Vec2 size,
                                     const OnClick& onClick, const std::string& icon) {
  engine::GameObject& o = addButton(world, parent, name, "button_" + colour, at, size, onClick);
  // The layout is given the button's size, the optional icon and the caption before apply() runs,
  // so that call comes last. The icon's 1 by 1 size is just a starting value.
  auto& layout = o.add<CaptionLayout>();
  layout.buttonSize = size;
  if (!icon.empty())
    layout.icon = addImage(world, o, name + "Icon", icon, {0, 0}, {1, 1}).get<engine::Image>();
  LabelStyle style;
  style.color = kWhite;
  style.outline = 3;
  // The caption has to remain the last child: buildPrivacyPanel finds it with children().back() to
  // give both answers one font size.
  layout.caption = addWords(world, o, name + "Caption", captionKey, {0, 0}, style).get<engine::Text>();
  layout.apply();
  return o;
}

engine::GameObject& addMusicKeeper(engine::World& world) {
  engine::GameObject& o = world.create("BgMusic");
  auto& music = o.add<engine::AudioSource>();
  music.clip = "sounds/music_loop.wav";
  music.loop = true;
  music.playOnCreate = true;
  music.category = engine::SoundCategory::Music;
  o.add<BgSoundController>();
  return o;
}

engine::GameObject& addSoundButton(engine::World& world, engine::GameObject& parent, engine::Vec2 at,
                                   float diameter) {
  // Put together by hand because the SoundToggle lives on the button itself: an OnClick for
  // addRoundButton would need that target before the button exists.
  engine::GameObject& o = world.create("SoundButton", &parent);
  o.setLocalPosition({at.x, at.y, 0});
  auto& image = o.add<engine::Image>();
  image.sprite = sprite("button_round_neutral");
  image.size = {diameter, diameter};
  auto& toggle = o.add<SoundToggle>();
  o.add<engine::Button>().bind(toggle, &SoundToggle::Toggle, "Toggle");
  engine::GameObject& icon = addImage(world, o, "SoundIcon", "icon_speaker_on", {0, diameter * 0.03f},
                                      {diameter * 0.55f, diameter * 0.55f});
  toggle.icon = icon.get<engine::Image>();
  toggle.soundOn = sprite("icon_speaker_on");
  toggle.soundOff = sprite("icon_speaker_off");
  return o;
}

void installButtonSounds(engine::World& world) {
  if (!world.hasEngine()) return;
  // The callback captures the engine alone: it serves the whole process, and a captured World
  // would tie it to a single scene.
  engine::Engine& engine = world.engine();
  // The UI system belongs to the engine, so the engine outlives this callback.
  engine.ui().setButtonFeedback([&engine](engine::GameObject&, bool accepted) {
    engine.audio().playOneShot(accepted ? "sounds/click.wav" : "sounds/nope.wav", 0.8f);
  });
}

void addAttentionPulse(engine::GameObject& button, float amount, float seconds) {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimationState pulse;
  pulse.name = "Pulse";
  pulse.length = seconds;
  pulse.loop = true;
  engine::AnimationTrack scale;
  scale.property = engine::AnimatedProperty::Scale;
  // Starts and ends at 1, so the loop repeats without a jump. With amount 0.05 and seconds 1.6 the
  // scale is 1.05 at 0.8 s and back to 1 at 1.6 s. `seconds` must be above zero, or the three keys
  // fall on one moment.
  scale.keys = {{0, 1}, {seconds * 0.5f, 1 + amount}, {seconds, 1}};
  pulse.tracks.push_back(scale);
  controller->states.push_back(pulse);
  // Refers to the state by its name, so it must match pulse.name.
  controller->defaultState = "Pulse";
  auto& animator = button.add<engine::Animator>();
  animator.controller = controller;
  // Unscaled time keeps the swell going at its own pace when game time is slowed or stopped.
  animator.unscaledTime = true;
}

}  // namespace game::menu
