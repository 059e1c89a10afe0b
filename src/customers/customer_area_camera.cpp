/*
 * Finds the customer area's camera and spawner, and moves the main-camera role to or from that
 * camera. A null area gives a null camera and the shared spawner; a null camera makes the role
 * switch do nothing.
 */
#include "customers/customer_area_camera.h"

#include "customers/customer_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "presentation/camer_movement.h"

namespace game {

namespace {
constexpr int kCameraChild = 0;
}

engine::GameObject* customerAreaCamera(engine::GameObject* customerArea) {
  return customerArea ? customerArea->child(kCameraChild) : nullptr;
}

CustomerManager* customerManagerOf(engine::Engine& engine, engine::GameObject* customerArea) {
  if (engine::GameObject* camera = customerAreaCamera(customerArea))
    if (auto* manager = camera->get<CustomerManager>()) return manager;
  return CustomerManager::instance(engine).get();
}

void setCustomerCameraIsMain(engine::GameObject* camera, bool isMain) {
  if (!camera) return;
  if (auto* listener = camera->get<engine::AudioListener>()) listener->setEnabled(isMain);
  if (auto* panning = camera->get<CamerMovement>()) panning->setEnabled(isMain);
  // Set even without a listener or panning; BubbleInView reads this tag to know whether the
  // counter is in view.
  camera->setTag(isMain ? "MainCamera" : "Untagged");
}

}  // namespace game
