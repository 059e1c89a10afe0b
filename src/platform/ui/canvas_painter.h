#pragma once

namespace engine {

struct Affine2;
class Camera;
class Renderer;
class World;

// Draws the canvases tied to `camera` (null: the canvases tied to none) through the renderer,
// after that camera's world pictures. The renderer calls this through the engine, so drawing
// knows nothing of buttons, images and labels.
void drawCanvases(Renderer& renderer, World& world, const Camera* camera, const Affine2& worldToOutput);

}  // namespace engine
