#pragma once

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class Button;
class Engine;
class GameObject;

// Delivers this frame's pointer to UI buttons and to colliders seen through the main camera.
//
// A press goes first to the top-most UI element under the pointer (see ui_draw_order.h). Only a
// press that no UI element takes reaches the world: there the top-most collider (triggers too)
// under the pointer's world point wins, and its object's behaviours get onPointerDown, then
// onPointerDrag every following frame while the pointer is held (on the collider or off it),
// then onPointerUp on release. A UI press gives the same three hooks to the button's object
// (or the pressed picture's, when no button is involved), and a click when it is released over
// the same button. Input is left alone, so game code still reads every press.
class PointerDispatch {
 public:
  explicit PointerDispatch(Engine& engine) : engine_(engine) {}
  void dispatch();

  // The object taking the press being held; empty when there is none or it was destroyed.
  ObjectRef pressedObject() const { return target_; }
  // The object of the top-most collider under a logical screen pixel, through the main camera.
  GameObject* colliderObjectAt(Vec2 screen) const;

 private:
  void press(Vec2 screen);
  void pressUi(GameObject& element);
  void drag(Vec2 screen);
  // Ends the press; a button clicks only when `mayClick` and the pointer is still over it.
  void release(Vec2 screen, bool mayClick);
  bool pointerOver(const Button& button, Vec2 screen) const;

  Engine& engine_;
  ObjectRef target_;             // receives drag and up; a handle, so destruction mid-drag is safe
  ComponentRef<Button> button_;  // the button that clicks if the press ends over it
};

}  // namespace engine
