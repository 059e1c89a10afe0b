#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/backend.h"
#include "platform/core/math.h"
#include "platform/render/letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;
struct SDL_WindowEvent;
struct SDL_KeyboardEvent;

namespace engine {

class AssetLoader;

struct SdlSetup {
  std::string title;  // the window's title, given by the game
  bool fullscreen = false;
  // Something outside calls each frame when it is time for one (a browser's animation frames):
  // the backend then never waits, neither for vsync pacing nor for events while minimised.
  bool pacedByHost = false;
  // The first window size in window coordinates; none: initialWindowSize.
  std::optional<Vec2> windowSize;
  Insets safeArea;  // in window coordinates
};

// The first window size: the logical 1200 x 800, or 75 % of the desktop when that is smaller,
// always 3:2.
Vec2 initialWindowSize(int desktopWidth, int desktopHeight);

// The desktop window: resizable, high-DPI aware (drawn at the drawable's real pixel size). The
// engine's screen takes the window's shape from 4:3 to 12:5 (refitted whenever the window
// changes), so it is filled edge to edge; beyond those shapes the canvas is letterboxed with
// warm dark bars. Mouse and touch both drive the one
// pointer; Escape and the platform back key are Key::Back, M mutes, P pauses, F11 and
// Alt+Enter toggle fullscreen. Minimising or losing focus calls the focus-lost handler, and
// minimising also pauses the engine's audio until the window is restored.
class SdlBackend : public Backend {
 public:
  // The window, or why none could be opened (no display: the message suggests --headless).
  static BackendResult create(AssetLoader& assets, SdlSetup setup = {});
  ~SdlBackend() override;

  bool pumpEvents(Engine& engine) override;
  float frameSeconds() override;
  void present(Engine& engine) override;
  bool screenshot(Engine& engine, const std::string& pngPath) override;
  bool isMinimised() const override { return minimised_; }
  void setFullscreen(bool fullscreen) override;
  void setSafeAreaInsets(Insets windowInsets) override { safeArea_ = windowInsets; }
  bool fullscreen() const { return fullscreen_; }
  SDL_Window* window() const { return window_; }
  Renderer& renderer() override { return *renderer_; }

  // Where the canvas sits in the window (window coordinates, for the pointer) and in the
  // drawable (real pixels, for drawing).
  Letterbox windowLetterbox(Engine& engine) const;
  Letterbox drawableLetterbox(Engine& engine) const;

 private:
  SdlBackend() = default;
  // Gives the engine the screen of the window as it is now.
  void fitScreen(Engine& engine) const;
  void handle(Engine& engine, const SDL_Event& event);
  void handleWindow(Engine& engine, const SDL_WindowEvent& event);
  void handleKey(Engine& engine, const SDL_KeyboardEvent& event, bool down);
  void pointerDown(Engine& engine, Vec2 windowPoint);
  void pointerMove(Engine& engine, Vec2 windowPoint);
  void pointerUp(Engine& engine, Vec2 windowPoint);
  void loseFocus(Engine& engine);
  void minimise(Engine& engine);
  void restore(Engine& engine);
  bool readCanvasPixels(Engine& engine, SDL_Surface* into);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  bool ownsVideo_ = false;
  bool vsync_ = false;
  bool pacedByHost_ = false;
  bool fullscreen_ = false;
  bool minimised_ = false;
  bool focusLostReported_ = false;
  bool pausedAudio_ = false;
  bool pointerHeld_ = false;
  bool fingerDown_ = false;
  Vec2 heldAt_;  // canvas position of the held pointer
  Insets safeArea_;
  int64_t finger_ = 0;
  bool cursorShown_ = true;
  uint64_t lastFrameCounter_ = 0;
  uint64_t lastPresentCounter_ = 0;
};

}  // namespace engine
