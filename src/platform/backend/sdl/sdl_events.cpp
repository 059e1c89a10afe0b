// Window, key, mouse and touch events of the desktop backend, turned into the engine's input.
#include <SDL.h>

#include <optional>

#include "platform/audio/audio.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"

namespace engine {

namespace {

std::optional<Key> gameKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Back;
    case SDL_SCANCODE_M:
      return Key::Mute;
    case SDL_SCANCODE_P:
      return Key::Pause;
    default:
      return std::nullopt;
  }
}

bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
  if (key.keysym.scancode == SDL_SCANCODE_F11) return true;
  bool enter = key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
  return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

bool SdlBackend::pumpEvents(Engine& engine) {
  bool open = true;
  SDL_Event event;
  // Minimised, nothing is drawn and vsync no longer paces the loop: wait for the next event
  // (briefly) instead of spinning; unless the host calls each frame, which never stalls it.
  if (minimised_ && !pacedByHost_ && SDL_WaitEventTimeout(&event, 100)) {
    if (event.type == SDL_QUIT) open = false;
    handle(engine, event);
  }
  // Before any pointer event is mapped: the window may have changed size or the safe area
  // since the last frame.
  fitScreen(engine);
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) open = false;
    handle(engine, event);
  }
  bool wantCursor = engine.input().cursorVisible();
  if (wantCursor != cursorShown_) {
    SDL_ShowCursor(wantCursor ? SDL_ENABLE : SDL_DISABLE);
    cursorShown_ = wantCursor;
  }
  return open;
}

void SdlBackend::handle(Engine& engine, const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      handleWindow(engine, event.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      minimise(engine);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      restore(engine);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      renderer_->releaseTextures();
      break;
    case SDL_KEYDOWN:
      handleKey(engine, event.key, true);
      break;
    case SDL_KEYUP:
      handleKey(engine, event.key, false);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        pointerDown(engine, {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        pointerUp(engine, {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        pointerMove(engine, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch positions are fractions of the window; only the first finger is the pointer.
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      Vec2 at{event.tfinger.x * static_cast<float>(w), event.tfinger.y * static_cast<float>(h)};
      if (event.type == SDL_FINGERDOWN && !fingerDown_) {
        finger_ = event.tfinger.fingerId;
        pointerDown(engine, at);
        fingerDown_ = pointerHeld_;
      } else if (fingerDown_ && event.tfinger.fingerId == finger_) {
        if (event.type == SDL_FINGERMOTION) {
          pointerMove(engine, at);
        } else {
          pointerUp(engine, at);
          fingerDown_ = false;
        }
      }
      break;
    }
    default:
      break;
  }
}

void SdlBackend::handleWindow(Engine& engine, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Pointer events queued behind this one are mapped through the new shape.
      fitScreen(engine);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimise(engine);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      restore(engine);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      loseFocus(engine);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focusLostReported_ = false;
      break;
    default:
      break;
  }
}

void SdlBackend::handleKey(Engine& engine, const SDL_KeyboardEvent& event, bool down) {
  if (down && isFullscreenToggle(event)) {
    if (!event.repeat) setFullscreen(!fullscreen_);
    return;
  }
  std::optional<Key> key = gameKey(event.keysym.scancode);
  if (!key) return;
  if (!down) {
    engine.input().feedKeyUp(*key);
  } else if (!event.repeat) {
    // A held key is one press, not one per auto-repeat.
    engine.input().feedKeyDown(*key);
  }
}

// Presses in the letterbox bars are ignored. Once a press started on the canvas, moves and
// the release outside it are clamped to the canvas edge, so a drag always ends.
void SdlBackend::pointerDown(Engine& engine, Vec2 windowPoint) {
  if (auto at = windowLetterbox(engine).pointerOnCanvas(windowPoint)) {
    engine.input().feedPointerDown(*at);
    pointerHeld_ = true;
    heldAt_ = *at;
  }
}

void SdlBackend::pointerMove(Engine& engine, Vec2 windowPoint) {
  Letterbox box = windowLetterbox(engine);
  if (pointerHeld_) {
    heldAt_ = box.clampedToCanvas(windowPoint);
    engine.input().feedPointerMove(heldAt_);
  } else if (auto at = box.pointerOnCanvas(windowPoint)) {
    engine.input().feedPointerMove(*at);
  }
}

void SdlBackend::pointerUp(Engine& engine, Vec2 windowPoint) {
  if (!pointerHeld_) return;
  engine.input().feedPointerUp(windowLetterbox(engine).clampedToCanvas(windowPoint));
  pointerHeld_ = false;
}

void SdlBackend::loseFocus(Engine& engine) {
  // Whatever takes the focus also takes the button's release: end a drag where it was, or the
  // game would hold the piece until the next click.
  if (pointerHeld_) {
    engine.input().feedPointerUp(heldAt_);
    pointerHeld_ = false;
    fingerDown_ = false;
  }
  if (focusLostReported_) return;
  focusLostReported_ = true;
  notifyFocusLost();
}

void SdlBackend::minimise(Engine& engine) {
  if (minimised_) return;
  minimised_ = true;
  loseFocus(engine);
  if (!engine.audio().paused()) {
    engine.audio().setPaused(true);
    pausedAudio_ = true;
  }
}

void SdlBackend::restore(Engine& engine) {
  if (!minimised_) return;
  minimised_ = false;
  if (pausedAudio_) {
    engine.audio().setPaused(false);
    pausedAudio_ = false;
  }
}

}  // namespace engine
