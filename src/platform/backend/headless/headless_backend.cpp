#include "platform/backend/headless/headless_backend.h"

#include <SDL.h>

#include "platform/backend/screenshot_file.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Engine& engine, AssetLoader& assets, HeadlessSetup setup)
    : setup_(setup), assets_(assets) {
  const Screen& screen = engine.screen();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    error_ = std::string("cannot create the software renderer for headless drawing: ") + SDL_GetError();
    return;
  }
  renderer_ = std::make_unique<Renderer>(sdl_, assets);
}

HeadlessBackend::~HeadlessBackend() {
  renderer_.reset();  // its textures belong to the SDL renderer and go first
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* HeadlessBackend::drawFrame(Engine& engine) {
  if (!renderer_) return nullptr;
  renderer_->draw(engine, Letterbox::identity(engine.screen()));
  SDL_RenderPresent(sdl_);
  return surface_;
}

bool HeadlessBackend::screenshot(Engine& engine, const std::string& pngPath) {
  if (!renderer_) {
    engine.log().error("cannot write the screenshot '" + pngPath + "': " + error_);
    return false;
  }
  return savePng(drawFrame(engine), pngPath, engine.log());
}

Color HeadlessBackend::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 1};
  auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

BackendResult createHeadlessBackend(Engine& engine, AssetLoader& assets, HeadlessSetup setup) {
  auto backend = std::make_unique<HeadlessBackend>(engine, assets, setup);
  if (!backend->ok()) return {nullptr, backend->error()};
  return {std::move(backend), {}};
}

}  // namespace engine
