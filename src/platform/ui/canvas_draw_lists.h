#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/affine2.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class Text;
class World;

// What each canvas draws, in drawing order, kept between frames: the objects of its hierarchy that
// show (parents before children, earlier siblings first, nested canvases left to themselves), where
// each lies in the world, the button that squashes it and what follows it, and its enabled images
// and labels. Walking a canvas's objects, their components and children every frame costs more
// than drawing them, and a screen's layout hardly ever changes; the pictures, colours and words are
// plain fields that game code sets directly, so they are not kept here and the painter reads them
// from the images and labels each frame, as it reads each button's press.
//
// A list is walked again once the world's change log names one of the objects it read (moved,
// activated or deactivated, a component enabled or disabled), and every list once an object is
// made, freed, renamed or moved to another parent, a component attached or destroyed, the log
// emptied, or the world is another one.
class CanvasDrawLists {
 public:
  struct Element {
    Affine2 toWorld;
    const Button* button = nullptr;  // its own, which squashes it and everything under it
    int parent = -1;                 // the element it hangs under; -1 for the canvas's own object
    uint32_t firstPart = 0, parts = 0;
  };
  // An image or a label, the other one null.
  struct Part {
    const Image* image = nullptr;
    const Text* text = nullptr;
  };
  struct List {
    std::vector<Element> elements;
    std::vector<Part> parts;
    bool stale = true;
  };

  // Marks what changed in the world since the last call. Call before lists are asked for.
  void keepUpToDate(const World& world);
  // The canvas's list, walked again first when it is stale.
  const List& of(const Canvas& canvas);

  // Lists walked since the lists began (tests).
  long walks() const { return walks_; }

 private:
  void walk(const Canvas& canvas, List& list);
  void walkObject(const Canvas& canvas, const GameObject& object, int parent, List& list);

  std::unordered_map<const Canvas*, List> lists_;
  // Every object a list read, and whose list it is.
  std::unordered_map<const GameObject*, const Canvas*> readBy_;
  uint64_t world_ = 0, generation_ = 0, components_ = 0, hierarchy_ = 0;
  size_t logEnd_ = 0;
  long walks_ = 0;
};

}  // namespace engine
