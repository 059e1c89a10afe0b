#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/screen.h"

namespace engine {

class Engine;
class Renderer;

// What the app's main loop drives, one call of each per frame: events in, a step of the
// engine, the picture out. The SDL backend is a real window; the headless one has none and
// draws only for screenshots. Neither blocks inside the engine's step.
class Backend {
 public:
  virtual ~Backend() = default;

  // Feeds pointer and key events to engine.input(); false once the user closed the window.
  virtual bool pumpEvents(Engine& engine) = 0;
  // Seconds to pass to Engine::step for the coming frame: the wall time since the last frame
  // (bounded, so a stall is not one huge jump) on screen, the fixed frame time headless.
  virtual float frameSeconds() = 0;
  // Draws the frame and shows it (headless: nothing to show, so nothing is drawn).
  virtual void present(Engine& engine) = 0;
  // Writes the current frame as a PNG (a window: at the logical screen size; headless: at the
  // size it draws). False (and a logged reason) when it cannot.
  virtual bool screenshot(Engine& engine, const std::string& pngPath) = 0;
  // While minimised the app may skip drawing; the game is paused through the focus handler.
  virtual bool isMinimised() const = 0;
  virtual void setFullscreen(bool fullscreen) = 0;
  // The safe area of the output: room along each edge that anchored UI keeps clear of, in the
  // units pointer positions arrive in (window coordinates, which in a browser are CSS pixels,
  // as env(safe-area-inset-*) gives them; headless: the picture's pixels). Applies from the
  // next frame; all zero (the default) means the whole output is safe.
  virtual void setSafeAreaInsets(Insets insets) = 0;

  // Called once each time the window is minimised or loses focus: the game pauses.
  void setFocusLostHandler(std::function<void()> handler) { focusLost_ = std::move(handler); }

  // The renderer, to hook other systems' world quads into (Renderer::addQuadSource).
  virtual Renderer& renderer() = 0;

 protected:
  void notifyFocusLost() {
    if (focusLost_) focusLost_();
  }

 private:
  std::function<void()> focusLost_;
};

// A backend, or the reason there is none (printed by the app before a non-zero exit).
struct BackendResult {
  std::unique_ptr<Backend> backend;
  std::string error;
  explicit operator bool() const { return backend != nullptr; }
};

}  // namespace engine
