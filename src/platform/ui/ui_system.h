#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/log/warn_once.h"
#include "platform/physics/collider.h"
#include "platform/ui/anchor.h"

namespace engine {

class Button;
class Camera;
class Canvas;
class Engine;
class GameObject;
class World;

// Places canvases in front of their cameras, answers where UI elements are (in the world and
// on screen) and which one is under the pointer, keeps the UI's selected element and animates
// button feedback.
//
// Canvas units: a canvas's local units are reference pixels, origin at its camera's view centre,
// y up. The canvas object sits at (camera x, camera y, 0) with scale s = view height /
// referenceSize.y, so with a 5.4 unit view and an 800 pixel reference one pixel is 0.00675 units.
// The screen is always as tall as the reference; a wider or narrower one shows more or less of
// the canvas at the sides, and anchored elements follow its edges.
class UiSystem {
 public:
  // Told about every press on a button: accepted is true when it will act on it, false when it
  // is not interactable and answers with its "no" wiggle. The game plays its sounds here.
  using ButtonFeedback = std::function<void(GameObject& button, bool accepted)>;

  explicit UiSystem(Engine& engine) : engine_(engine) {}

  // Puts every active canvas with a live camera in front of that camera, then shifts its
  // anchored elements to their edges of the screen (Anchor).
  void layoutCanvases();
  // What the canvas shows of itself on the current screen, in its own units.
  CanvasFrame frameOf(const Canvas& canvas) const;

  // The nearest canvas on the object or above it; nullptr for world objects.
  static Canvas* canvasOf(GameObject& object);
  // The world-space rectangle of a UI element (a Button's hitSize, else its Image's size, else
  // its Text's size, times its world scale), centred on its world position. Empty for objects
  // that are not UI elements on a canvas.
  static std::optional<Rect> uiRectOf(GameObject& object);
  // The top-most object that takes a press at this logical screen pixel: one with an enabled
  // Image whose raycastTarget is set, or with an enabled Button. nullptr when the pointer is
  // over no UI.
  GameObject* elementAt(Vec2 screen) const;
  // Answers elementAt for many points in a row while nothing is shown, hidden, moved to another
  // parent or sorted anew in between (things may move): the canvases are put in draw order at
  // the first question, each canvas's elements when a question first reaches that canvas.
  class TopElementFinder {
   public:
    explicit TopElementFinder(const World& world) : world_(world) {}
    GameObject* at(Vec2 screen);

   private:
    struct Layer {
      Canvas* canvas;
      std::vector<GameObject*> elements;  // in draw order, once gathered
      bool gathered = false;
    };
    const World& world_;
    bool sorted_ = false;
    std::vector<Layer> layers_;  // canvases in draw order
  };
  // The button a press on `element` is for: the nearest enabled Button on it or above it within
  // its canvas; nullptr when there is none.
  static Button* buttonFor(GameObject& element);
  // The logical screen pixel at the centre of an object: its UI rectangle through its canvas's
  // camera, or the centre of its collider's world bounds through the main camera (or the first
  // camera that sees it). Empty when the object is inactive or is shown by no camera. Lays the
  // canvases out first.
  std::optional<Vec2> screenPointOf(GameObject& object);
  // The same without laying the canvases out, for a caller that just did.
  std::optional<Vec2> screenPointOfLaidOut(GameObject& object);

  // The object of the last pressed button; empty once that object is destroyed.
  ObjectRef selected() const { return selected_; }
  void setSelected(ObjectRef object) { selected_ = object; }

  void setButtonFeedback(ButtonFeedback feedback) { feedback_ = std::move(feedback); }
  void reportButtonPress(GameObject& button, bool accepted) {
    if (feedback_) feedback_(button, accepted);
  }
  // Advances every button's press and wiggle animation (once a frame, unscaled seconds).
  void animateButtons(float unscaledDelta);

 private:
  void placeCanvas(Canvas& canvas, const Camera& camera);
  void placeAnchors();
  std::optional<Vec2> screenPointOfCollider(const Collider2D& collider);

  Engine& engine_;
  ObjectRef selected_;
  ButtonFeedback feedback_;
  // Canvases already warned about a bad reference size, so the log says it once.
  WarnOnce<std::pair<uint32_t, uint32_t>> warnedCanvases_;  // by slot and generation
};

}  // namespace engine
