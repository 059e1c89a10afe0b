#pragma once

#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"
#include "scenes/on_click.h"

namespace engine {
class Camera;
class Canvas;
class World;
}  // namespace engine

// The building blocks of the menus and the gameplay overlay: cameras, canvases, pictures,
// labels, buttons and panels in the game's look (warm outlines, cream panels, bold labels).
// Positions and sizes are reference pixels of a 1200 x 800 canvas, origin at the centre, y up.
namespace game::menu {

inline constexpr engine::Color kInk{0.29f, 0.17f, 0.16f, 1};  // #4a2c2a
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kDim{0.16f, 0.09f, 0.08f, 0.55f};
// Full-screen pictures and shades are as wide as the widest screen (12:5) at the reference
// height; the middle 1200 is what the 3:2 reference screen shows.
inline constexpr engine::Vec2 kFullScreenSize{1920, 800};

// "art/<name>.svg".
std::string art(const std::string& name);
engine::Sprite sprite(const std::string& name, engine::Vec2 size = {1, 1});

engine::Camera& addCamera(engine::World& world, const std::string& name, engine::Vec3 at,
                          const std::string& tag = "MainCamera");
engine::Canvas& addCanvas(engine::World& world, const std::string& name, engine::Camera& camera,
                          int sortingOrder = 0);

// A picture; it lets presses through unless `blocksPresses`.
engine::GameObject& addImage(engine::World& world, engine::GameObject& parent, const std::string& name,
                             const std::string& picture, engine::Vec2 at, engine::Vec2 size,
                             bool blocksPresses = false);
// A panel picture that takes the presses on it (so nothing behind it is pressed).
engine::GameObject& addPanel(engine::World& world, engine::GameObject& parent, const std::string& name,
                             const std::string& picture, engine::Vec2 at, engine::Vec2 size);
// A full-screen shade that dims what is behind a dialog and takes the presses meant for it.
engine::GameObject& addDimmer(engine::World& world, engine::GameObject& parent, const std::string& name);

struct LabelStyle {
  float fontSize = 36;
  engine::Vec2 size{400, 60};
  engine::Color color = kInk;
  float outline = 0;  // white labels on pictures get a dark outline
  engine::TextAlign align = engine::TextAlign::Center;
};
// Every label shrinks to fit its box when its words are too long (render/text_fit.h).
engine::GameObject& addLabel(engine::World& world, engine::GameObject& parent, const std::string& name,
                             const std::string& text, engine::Vec2 at, const LabelStyle& style = {});
// A label showing the text of `key` in the player's language, kept up to date when it changes.
engine::GameObject& addWords(engine::World& world, engine::GameObject& parent, const std::string& name,
                             const std::string& key, engine::Vec2 at, const LabelStyle& style = {});

// A pressable picture that calls `onClick`.
engine::GameObject& addButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                              const std::string& picture, engine::Vec2 at, engine::Vec2 size,
                              const OnClick& onClick);
// A round button with an icon in the middle.
engine::GameObject& addRoundButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                                   const std::string& colour, const std::string& icon, engine::Vec2 at,
                                   float diameter, const OnClick& onClick);
// A wide button with a white outlined caption (the text of `captionKey` in the player's
// language), optionally an icon on its left.
engine::GameObject& addCaptionButton(engine::World& world, engine::GameObject& parent,
                                     const std::string& name, const std::string& colour,
                                     const std::string& captionKey, engine::Vec2 at, engine::Vec2 size,
                                     const OnClick& onClick, const std::string& icon = {});

// The background music object every scene brings along; the first one made is kept across
// scene loads and the others remove themselves (BgSoundController).
engine::GameObject& addMusicKeeper(engine::World& world);
// The speaker button that mutes effects and music (and listens for the mute key).
engine::GameObject& addSoundButton(engine::World& world, engine::GameObject& parent, engine::Vec2 at,
                                   float diameter = 88);

// Every button press answers with a click, or with a short "no" when the button cannot be used
// now. Process-wide; each scene installs it, so a game started in any scene has it.
void installButtonSounds(engine::World& world);

// A slow "look at me" swell on a button, as an animation so that it can be switched off.
void addAttentionPulse(engine::GameObject& button, float amount = 0.06f, float seconds = 1.2f);

}  // namespace game::menu
