#pragma once

#include <memory>
#include <string>

#include "platform/backend/backend.h"
#include "platform/core/math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class AssetLoader;

struct HeadlessSetup {
  float frameSeconds = 1.0f / 60.0f;  // every frame lasts exactly this long: runs repeat exactly
  // The picture it draws, in pixels: the screen it stands in for (a phone at 2340 x 1080, a
  // tablet at 2048 x 1536); the engine's logical screen takes its shape.
  int width = Screen::kReferenceWidth;
  int height = Screen::kReferenceHeight;
  Insets safeArea;  // in the picture's pixels
};

// No window and no display: the engine runs at a fixed frame time, and the same Renderer draws
// into a software surface of the setup's size, only when a screenshot is asked for, so
// scripted runs stay fast. Needs no video driver at all.
class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(Engine& engine, AssetLoader& assets, HeadlessSetup setup = {});
  ~HeadlessBackend() override;

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  bool pumpEvents(Engine& engine) override;
  float frameSeconds() override { return setup_.frameSeconds; }
  void present(Engine&) override { ++presented_; }
  bool screenshot(Engine& engine, const std::string& pngPath) override;
  bool isMinimised() const override { return false; }
  void setFullscreen(bool) override {}
  void setSafeAreaInsets(Insets insets) override { setup_.safeArea = insets; }
  Renderer& renderer() override { return *renderer_; }

  // Draws the frame into the surface now and returns it (tests read its pixels).
  SDL_Surface* drawFrame(Engine& engine);
  // A pixel of the last drawn frame (picture pixels), as 0..1 floats; black outside the surface.
  Color pixel(int x, int y) const;
  int framesPresented() const { return presented_; }

 private:
  HeadlessSetup setup_;
  AssetLoader& assets_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::string error_;
  int presented_ = 0;
};

// For the app: a headless backend, or the reason it could not start.
BackendResult createHeadlessBackend(Engine& engine, AssetLoader& assets, HeadlessSetup setup = {});

}  // namespace engine
