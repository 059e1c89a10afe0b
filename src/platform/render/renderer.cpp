#include "platform/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/component_cast.h"
#include "platform/render/transform_mapping.h"

namespace engine {

namespace {

Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void setDrawColour(SDL_Renderer* r, Color c) {
  c = c.clamped();
  SDL_SetRenderDrawColor(r, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// Whole pixels, rounded: a canvas 333.3 px high gets 333 rows. Rounding up would leave the last
// row cleared to the camera's colour but only a third covered by the pictures, a pale seam
// along the bar.
SDL_Rect canvasRect(const Letterbox& box) {
  return {static_cast<int>(box.offset.x), static_cast<int>(box.offset.y),
          static_cast<int>(std::lround(box.canvasWidth())),
          static_cast<int>(std::lround(box.canvasHeight()))};
}

// Whether the canvas is the whole render target, so clearing the target clears just the canvas.
bool coversTarget(SDL_Renderer* target, const SDL_Rect& canvas) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(target, &w, &h) != 0) return false;
  return canvas.x == 0 && canvas.y == 0 && canvas.w == w && canvas.h == h;
}

// Cameras that draw, lowest depth first; equal depths keep their creation order.
std::vector<const Camera*> camerasByDepth(World& world) {
  std::vector<const Camera*> cameras;
  const auto& list = world.family(ComponentFamily::Camera);
  for (size_t i = 0; i < list.size(); ++i) {
    auto* cam = componentAs<Camera>(list[i]);
    if (cam && cam->isActiveAndEnabled()) cameras.push_back(cam);
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

// A camera that clears paints its background over the whole canvas, and nothing reaches past the
// canvas, so whatever the cameras below the last such camera would draw is painted over unseen:
// drawing starts at that camera.
size_t firstShownCamera(const std::vector<const Camera*>& cameras) {
  for (size_t i = cameras.size(); i-- > 0;)
    if (cameras[i]->clear) return i;
  return 0;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, AssetLoader& assets)
    : target_(target), painter_(target), pictures_(target, assets), texts_(target, assets) {
  // A texture about to be freed may still be in the waiting run of meshes.
  pictures_.setBeforeRelease([this] { painter_.flush(); });
  texts_.setBeforeRelease([this] { painter_.flush(); });
  texts_.sharePages(pictures_.sharedPages());
}

Renderer::~Renderer() = default;

int Renderer::addQuadSource(QuadSource source) {
  int id = nextSourceId_++;
  quadSources_.emplace_back(id, std::move(source));
  return id;
}

void Renderer::removeQuadSource(int id) {
  std::erase_if(quadSources_, [id](const auto& entry) { return entry.first == id; });
}

void Renderer::releaseTextures() {
  pictures_.releaseTextures();
  texts_.releaseTextures();
}

void Renderer::draw(Engine& engine, const Letterbox& box) {
  stats_ = {};
  box_ = box;
  const int callsBefore = painter_.calls();
  SDL_RenderSetClipRect(target_, nullptr);
  setDrawColour(target_, kBarColour);
  SDL_RenderClear(target_);
  // Nothing of the game spills into the bars, however far a sprite reaches.
  SDL_Rect canvas = canvasRect(box);
  SDL_RenderSetClipRect(target_, &canvas);
  canvasIsTarget_ = coversTarget(target_, canvas);

  std::vector<const Camera*> cameras = camerasByDepth(engine.world());
  const size_t firstShown = firstShownCamera(cameras);
  stats_.cameras = static_cast<int>(cameras.size());
  stats_.coveredCameras = static_cast<int>(firstShown);
  if (!cameras.empty()) gatherFrame(engine);
  for (size_t i = firstShown; i < cameras.size(); ++i)
    drawCamera(engine, *cameras[i], cameraToOutput(*cameras[i], box));
  // Canvases tied to no camera are drawn last, over everything, as the main camera sees them.
  if (Camera* main = engine.mainCamera()) engine.drawCanvases(*this, nullptr, cameraToOutput(*main, box));
  painter_.flush();
  SDL_RenderSetClipRect(target_, nullptr);
  stats_.geometryCalls = painter_.calls() - callsBefore;
  pictures_.dropPrepared();
  std::swap(canvasesNow_, canvasesBefore_);
  canvasesNow_.clear();
}

bool Renderer::firstFrameOf(const void* canvas) {
  canvasesNow_.push_back(canvas);
  return std::find(canvasesBefore_.begin(), canvasesBefore_.end(), canvas) == canvasesBefore_.end();
}

void Renderer::drawCamera(Engine& engine, const Camera& camera, const Affine2& worldToOutput) {
  if (camera.clear) {
    painter_.flush();  // what an earlier camera drew goes under this camera's background
    setDrawColour(target_, camera.background);
    if (canvasIsTarget_) {
      // The same pixels as the fill below, but a GPU renderer clears a whole target for far less
      // than it draws a rectangle over it (SDL's clear ignores the clip rectangle).
      SDL_RenderClear(target_);
    } else {
      SDL_Rect canvas = canvasRect(box_);
      SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(target_, &canvas);
    }
  }
  items_.clear();
  const WorldView view = worldView(worldToOutput);
  for (const FramePicture& picture : framePictures_) addVisible(picture, worldToOutput, view);
  gatherQuadSources(camera, worldToOutput, view);
  sortForDrawing(items_);
  drawWorldItems();
  engine.drawCanvases(*this, &camera, worldToOutput);
}

}  // namespace engine
