#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace engine {
class Engine;
class GameObject;
class Log;
}  // namespace engine

namespace game {

class CustomerManager;

// Says once per behaviour what the scene failed to provide. Many checks run every frame; one
// line per kind of fault is enough to find it, a line per frame would bury everything else.
class WarnOnce {
 public:
  WarnOnce() = default;
  // A copy of a behaviour starts with a clean slate: its scene may be fine.
  WarnOnce(const WarnOnce&) {}
  WarnOnce& operator=(const WarnOnce&) { return *this; }

  void operator()(engine::Log& log, std::string_view message);

 private:
  std::set<std::string, std::less<>> said_;
};

// The audio source of the active scene object `name`; plays it. False when there is none.
bool playSoundOf(engine::Engine& engine, std::string_view name);
// Stops the audio source of the active scene object `name` if it is playing.
void stopSoundOf(engine::Engine& engine, std::string_view name);

// A pointer ("indication", "indicationForTutorial") is shown and hidden by the tint of the sprite
// on its part of this name; found by name, so the pointer's parts may come in any order.
inline constexpr std::string_view kPointerTintPart = "Hand";
// A pointer drawn otherwise (the customers' arrow) names its own part.
// That part of the active pointer `pointerName`; nullptr when either is missing.
engine::GameObject* pointerTintPart(engine::Engine& engine, std::string_view pointerName,
                                    std::string_view part = kPointerTintPart);
void setPointerVisible(engine::Engine& engine, std::string_view pointerName, bool visible,
                       std::string_view part = kPointerTintPart);

// The spawner on the customer-area camera (child 0 of the customer area). The customer side
// reaches it this way rather than through the main camera, because while an order is at the
// stations the main camera is the stations' one. Falls back to CustomerManager::instance.
CustomerManager* customerManagerOf(engine::Engine& engine, engine::GameObject* customerArea);

// The customer-area camera: child 0 of the customer area.
engine::GameObject* customerAreaCamera(engine::GameObject* customerArea);

// Gives the role of main camera back to the customer-area camera (or takes it away): audio
// listener, panning and the "MainCamera" tag switch together.
void setCustomerCameraIsMain(engine::GameObject* camera, bool isMain);

// Decimal text of a float, shortest form that reads back the same ("-1", "0.5").
std::string decimal(float value);

}  // namespace game
