/*
 * Collects raw pointer and key events in pending fields, which beginFrame copies into the state
 * that a frame's queries read, so events fed mid-frame show up only at the next beginFrame.
 */
#include "platform/input/input.h"

namespace engine {

void Input::feedPointerDown(Vec2 position) {
  pendingDown_ = true;
  pendingHeld_ = true;
  pendingPosition_ = position;
}

void Input::feedPointerMove(Vec2 position) {
  pendingPosition_ = position;
}

void Input::feedPointerUp(Vec2 position) {
  pendingUp_ = true;
  pendingHeld_ = false;
  pendingPosition_ = position;
}

void Input::feedKeyDown(Key key) {
  pendingKeyDown_.insert(key);
  keysHeldRaw_.insert(key);
}

void Input::feedKeyUp(Key key) {
  pendingKeyUp_.insert(key);
  keysHeldRaw_.erase(key);
}

void Input::beginFrame() {
  pressed_ = pendingDown_;
  released_ = pendingUp_;
  held_ = pendingHeld_;
  position_ = pendingPosition_;
  // pendingHeld_ carries over because it is a lasting state, not an event.
  pendingDown_ = pendingUp_ = false;
  keysPressed_ = std::move(pendingKeyDown_);
  keysReleased_ = std::move(pendingKeyUp_);
  pendingKeyDown_.clear();
  pendingKeyUp_.clear();
  keysHeld_ = keysHeldRaw_;
}

}  // namespace engine
