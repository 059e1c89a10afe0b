/*
 * Gives the stations one way to read and change an object's picture, tint and button, and to fetch
 * entries of scene lists by index. The picture helpers look for a sprite renderer first and then
 * for an image, and a null object is passed over quietly. The three list lookups share one bounds
 * test, which warns instead of reading past the end.
 */
#include "preparation/station_pictures.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/log/warn_once.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace game {

bool setPicture(engine::GameObject* object, const engine::Sprite& picture) {
  if (!object) return false;
  if (auto* sprite = object->get<engine::SpriteRenderer>()) {
    sprite->sprite = picture;
    return true;
  }
  if (auto* image = object->get<engine::Image>()) {
    image->sprite = picture;
    return true;
  }
  return false;
}

// The result points into the component itself, so it shows later picture changes and must not be
// used once that component is gone.
const engine::Sprite* pictureOf(engine::GameObject* object) {
  if (!object) return nullptr;
  if (auto* sprite = object->get<engine::SpriteRenderer>()) return &sprite->sprite;
  if (auto* image = object->get<engine::Image>()) return &image->sprite;
  return nullptr;
}

// A missing object reads as opaque white, so a caller that cares must test for the object itself.
engine::Color tintOf(engine::GameObject* object) {
  if (!object) return {};
  if (auto* sprite = object->get<engine::SpriteRenderer>()) return sprite->color;
  if (auto* image = object->get<engine::Image>()) return image->color;
  return {};
}

// Unlike setPicture, this does not stop at the first match: an object with both components has
// both tinted.
void setTint(engine::GameObject* object, engine::Color tint) {
  if (!object) return;
  if (auto* sprite = object->get<engine::SpriteRenderer>()) sprite->color = tint;
  if (auto* image = object->get<engine::Image>()) image->color = tint;
}

void setInteractable(engine::GameObject* object, bool interactable) {
  if (auto* button = object ? object->get<engine::Button>() : nullptr) button->interactable = interactable;
}

bool isInteractable(engine::GameObject* object) {
  auto* button = object ? object->get<engine::Button>() : nullptr;
  return button && button->interactable;
}

void setButtonEnabled(engine::GameObject* object, bool enabled) {
  if (auto* button = object ? object->get<engine::Button>() : nullptr) button->setEnabled(enabled);
}

void startAttentionPulse(engine::Engine& engine, engine::ObjectRef button) {
  if (!button) return;
  // No ease and no loop type of its own: the tween library's defaults apply.
  engine.tweens().scaleTo(button, {1.1f, 1.1f, 1.1f}, 0.5f).setLoops(-1);
}

namespace {
template <class T>
bool inRange(const std::vector<T>& list, int index, std::string_view listName, engine::Log& log,
             engine::WarnOnce<>& warn) {
  // The cast is reached only by indexes of 0 and up, so it keeps their value. A list of 5 accepts
  // 0 to 4, while -1 and 5 get the warning.
  if (index >= 0 && static_cast<size_t>(index) < list.size()) return true;
  warn(log, "station: " + std::string(listName) + " has " + std::to_string(list.size()) +
                " entries, so entry " + std::to_string(index) + " cannot be shown");
  return false;
}
}  // namespace

const engine::Sprite* entryOf(const std::vector<engine::Sprite>& list, int index, std::string_view listName,
                              engine::Log& log, engine::WarnOnce<>& warn) {
  return inRange(list, index, listName, log, warn) ? &list[static_cast<size_t>(index)] : nullptr;
}

const engine::Color* entryOf(const std::vector<engine::Color>& list, int index, std::string_view listName,
                             engine::Log& log, engine::WarnOnce<>& warn) {
  return inRange(list, index, listName, log, warn) ? &list[static_cast<size_t>(index)] : nullptr;
}

// The entry is returned as a reference of its own, so a bad index gives an empty one rather than
// nullptr.
engine::ObjectRef entryOf(const std::vector<engine::ObjectRef>& list, int index, std::string_view listName,
                          engine::Log& log, engine::WarnOnce<>& warn) {
  return inRange(list, index, listName, log, warn) ? list[static_cast<size_t>(index)] : engine::ObjectRef();
}

}  // namespace game
