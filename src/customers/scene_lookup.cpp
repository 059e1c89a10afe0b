/*
 * Holds the customer code's shared lookups, by object name or through child 0 of the customer
 * area, along with once-only warnings and float-to-text conversion. The sound, pointer and camera
 * helpers search afresh on each call and keep no result, so callers need no setup. A missing
 * object or component makes them do nothing, or return false or null. Only WarnOnce carries state,
 * the set of messages it has already logged.
 */
#include "customers/scene_lookup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "customers/customer_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/camer_movement.h"

namespace game {

void WarnOnce::operator()(engine::Log& log, std::string_view message) {
  // The whole text is the key, so messages that differ only in a number are each logged once.
  if (said_.count(message) != 0) return;
  said_.emplace(message);
  log.warning(message);
}

namespace {
engine::AudioSource* audioOf(engine::Engine& engine, std::string_view name) {
  engine::GameObject* object = engine.world().find(name);
  return object ? object->get<engine::AudioSource>() : nullptr;
}
}  // namespace

bool playSoundOf(engine::Engine& engine, std::string_view name) {
  engine::AudioSource* source = audioOf(engine, name);
  if (!source) return false;
  source->play();
  return true;
}

void stopSoundOf(engine::Engine& engine, std::string_view name) {
  if (engine::AudioSource* source = audioOf(engine, name); source && source->isPlaying()) source->stop();
}

engine::GameObject* pointerTintPart(engine::Engine& engine, std::string_view pointerName,
                                    std::string_view part) {
  engine::GameObject* pointer = engine.world().find(pointerName);
  return pointer ? pointer->childNamed(part) : nullptr;
}

void setPointerVisible(engine::Engine& engine, std::string_view pointerName, bool visible,
                       std::string_view part) {
  engine::GameObject* picture = pointerTintPart(engine, pointerName, part);
  auto* sprite = picture ? picture->get<engine::SpriteRenderer>() : nullptr;
  if (!sprite) return;
  // Showing also resets the tint to white; hiding changes only what is drawn and leaves the object
  // active.
  sprite->color = {1, 1, 1, visible ? 1.0f : 0.0f};
}

engine::GameObject* customerAreaCamera(engine::GameObject* customerArea) {
  return customerArea ? customerArea->child(0) : nullptr;
}

CustomerManager* customerManagerOf(engine::Engine& engine, engine::GameObject* customerArea) {
  if (engine::GameObject* camera = customerAreaCamera(customerArea))
    if (auto* manager = camera->get<CustomerManager>()) return manager;
  // Reached when the area is null, has no camera or its camera carries no manager; the result can
  // still be null, so callers check it.
  return CustomerManager::instance(engine).get();
}

void setCustomerCameraIsMain(engine::GameObject* camera, bool isMain) {
  if (!camera) return;
  if (auto* listener = camera->get<engine::AudioListener>()) listener->setEnabled(isMain);
  if (auto* panning = camera->get<CamerMovement>()) panning->setEnabled(isMain);
  // The tag switches even when the camera has no listener or panning component.
  camera->setTag(isMain ? "MainCamera" : "Untagged");
}

std::string decimal(float value) {
  char text[64];
  // Infinity and NaN have no exponent to parse below, and NaN would never compare equal in the
  // loop.
  if (!std::isfinite(value)) {
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
  }
  // The fewest significant digits that read back as the same float ("0.1", not "0.100000001"),
  // then the plain or the exponent form, whichever is shorter (plain on a tie). Written with
  // printf because the browser build's standard library has no std::to_chars for floats.
  const auto wide = static_cast<double>(value);
  int digits = 1;
  // Stops at 9 without testing it, because nine significant digits identify any float.
  for (; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, wide);
    if (std::strtof(text, nullptr) == value) break;
  }
  std::snprintf(text, sizeof text, "%.*e", digits - 1, wide);
  std::string scientific = text;
  const long exponent = std::strtol(scientific.c_str() + scientific.find('e') + 1, nullptr, 10);
  // Decimals needed to show the same digits in plain form: 0.1 has 1 digit and exponent -1, so 1 -
  // 1 + 1 = 1 decimal. Large values would go negative, hence the floor of 0.
  std::snprintf(text, sizeof text, "%.*f", static_cast<int>(std::max(0L, digits - 1 - exponent)), wide);
  std::string plain = text;
  // 10000 ties with 1e+04 at five characters and stays plain; 100000 is longer than 1e+05 and
  // gives way to it.
  return plain.size() <= scientific.size() ? plain : scientific;
}

}  // namespace game
