#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class CustomerManager;

// The customer area's camera is its child 0: the one child number the customer side relies on,
// named here so nothing else counts children.
engine::GameObject* customerAreaCamera(engine::GameObject* customerArea);

// The spawner on the customer-area camera. The customer side reaches it this way rather than
// through the main camera, because while an order is at the stations the main camera is the
// stations' one. Falls back to CustomerManager::instance.
CustomerManager* customerManagerOf(engine::Engine& engine, engine::GameObject* customerArea);

// Gives the role of main camera back to the customer-area camera (or takes it away): audio
// listener, panning and the "MainCamera" tag switch together.
void setCustomerCameraIsMain(engine::GameObject* camera, bool isMain);

}  // namespace game
