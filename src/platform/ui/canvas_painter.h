#pragma once

#include <vector>

#include "platform/render/affine2.h"
#include "platform/ui/canvas_draw_lists.h"

namespace engine {

class Camera;
class Renderer;
class World;

// Draws the canvases tied to a camera through the renderer, after that camera's world pictures.
// The renderer calls it through the engine, so drawing knows nothing of buttons, images and
// labels. What each canvas draws is kept between frames (CanvasDrawLists); each frame reads the
// images' and labels' own fields and the buttons' press anew.
class CanvasPainter {
 public:
  // The canvases tied to `camera` (null: the canvases tied to none).
  void draw(Renderer& renderer, World& world, const Camera* camera, const Affine2& worldToOutput);

  const CanvasDrawLists& lists() const { return lists_; }

 private:
  // Draws a canvas's list, or with `preparing` only asks for its pictures ahead.
  void paint(Renderer& renderer, const CanvasDrawLists::List& list, const Affine2& worldToOutput,
             bool preparing);

  CanvasDrawLists lists_;
  std::vector<Affine2> around_;  // per element, what its press does to it and what hangs under it
};

}  // namespace engine
