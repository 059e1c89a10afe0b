#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/core/math.h"

namespace engine {

// Keys the engine and the game care about besides the pointer.
enum class Key { Back, Mute, Fullscreen, Pause, Other };

// The input of one frame. Backends (and the script driver) feed raw events between frames;
// beginFrame latches them, so a press and a release that both arrive before a frame are both
// seen in that frame. Positions are logical pixels of the 3:2 canvas, origin top left.
class Input {
 public:
  void feedPointerDown(Vec2 position);
  void feedPointerMove(Vec2 position);
  void feedPointerUp(Vec2 position);
  void feedKeyDown(Key key);
  void feedKeyUp(Key key);

  void beginFrame();

  bool pointerPressed() const { return pressed_; }    // went down this frame
  bool pointerHeld() const { return held_; }          // is down now
  bool pointerReleased() const { return released_; }  // went up this frame
  Vec2 pointerPosition() const { return position_; }
  bool keyPressed(Key key) const { return keysPressed_.count(key) != 0; }
  bool keyReleased(Key key) const { return keysReleased_.count(key) != 0; }
  bool keyHeld(Key key) const { return keysHeld_.count(key) != 0; }
  bool backReleased() const { return keyReleased(Key::Back); }
  // Shows or hides the system cursor; backends read it.
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  bool cursorVisible() const { return cursorVisible_; }

 private:
  bool pendingDown_ = false, pendingUp_ = false, pendingHeld_ = false;
  Vec2 pendingPosition_;
  bool pressed_ = false, held_ = false, released_ = false;
  Vec2 position_;
  std::set<Key> pendingKeyDown_, pendingKeyUp_, keysHeldRaw_;
  std::set<Key> keysPressed_, keysReleased_, keysHeld_;
  bool cursorVisible_ = true;
};

}  // namespace engine
