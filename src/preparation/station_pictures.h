#pragma once

#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/log/warn_once.h"
#include "platform/render/sprite.h"

namespace engine {
class Engine;
class GameObject;
class Log;
}  // namespace engine

namespace game {

// The stations treat a world sprite and a UI image alike: both are "the sprite component" of an
// object, with a picture and a tint. These helpers reach whichever of the two the object has, so
// the scene may put an element on a canvas or in the world without the behaviours caring.

// Shows `picture` on the object's sprite renderer or image; false when it has neither.
bool setPicture(engine::GameObject* object, const engine::Sprite& picture);
// The picture the object shows; nullptr when it has no sprite renderer or image.
const engine::Sprite* pictureOf(engine::GameObject* object);
// The tint of the object's sprite renderer or image ((1, 1, 1, 1) when it has neither).
engine::Color tintOf(engine::GameObject* object);
// Tints the object's sprite renderer or image; the value is kept exactly as given.
void setTint(engine::GameObject* object, engine::Color tint);
// Makes the Button on the object interactable or not (nothing when it has no Button).
void setInteractable(engine::GameObject* object, bool interactable);
bool isInteractable(engine::GameObject* object);
// Enables or disables the Button component itself (a disabled button ignores presses but is
// drawn as usual).
void setButtonEnabled(engine::GameObject* object, bool enabled);

// The attention pulse of a button: its local scale towards 1.1 over half a second, again and
// again from where it started, until its tweens are killed.
void startAttentionPulse(engine::Engine& engine, engine::ObjectRef button);

// Entry `index` of a picture list, or nullptr with one warning when the scene's list is too short
// for it (the order kinds index the lists directly, entry 0 unused).
const engine::Sprite* entryOf(const std::vector<engine::Sprite>& list, int index, std::string_view listName,
                              engine::Log& log, engine::WarnOnce<>& warn);
const engine::Color* entryOf(const std::vector<engine::Color>& list, int index, std::string_view listName,
                             engine::Log& log, engine::WarnOnce<>& warn);
engine::ObjectRef entryOf(const std::vector<engine::ObjectRef>& list, int index, std::string_view listName,
                          engine::Log& log, engine::WarnOnce<>& warn);

}  // namespace game
