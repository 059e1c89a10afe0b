/*
 * Draws the engine's frames into an in-memory SDL surface. The constructor builds the surface, the
 * SDL software renderer and the Renderer in that order; a null renderer_ marks failure, with the
 * reason in error_. pumpEvents derives the engine's screen from the setup and drawFrame fits that
 * screen to the surface, so changed insets need a pumpEvents before they show. screenshot draws
 * afresh, while pixel reads what the surface already holds.
 */
#include "platform/backend/headless/headless_backend.h"

#include <SDL.h>

#include <algorithm>

#include "platform/backend/screenshot_file.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Engine& engine, AssetLoader& assets, HeadlessSetup setup)
    : setup_(setup), assets_(assets) {
  setup_.width = std::max(setup_.width, 1);
  setup_.height = std::max(setup_.height, 1);
  pumpEvents(engine);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, setup_.width, setup_.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  // A failed surface leaves sdl_ null too, so this one test covers both steps.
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

bool HeadlessBackend::pumpEvents(Engine& engine) {
  // No events to read; only the screen's shape and safe area to keep up to date.
  engine.screen() = Screen::forOutput(setup_.width, setup_.height, setup_.safeArea);
  return true;
}

SDL_Surface* HeadlessBackend::drawFrame(Engine& engine) {
  if (!renderer_) return nullptr;
  renderer_->draw(engine, Letterbox::fit(engine.screen(), setup_.width, setup_.height));
  // SDL may queue draw calls; presenting flushes them into the surface before its pixels are read.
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
  // The pitch counts bytes, so the row is found through a byte pointer: with a pitch of 400, row 2
  // starts at byte 800.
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
