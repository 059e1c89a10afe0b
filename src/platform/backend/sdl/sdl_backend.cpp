#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/backend/screenshot_file.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"

namespace engine {

namespace {

constexpr float kLongestFrame = 0.1f;  // a stall (dragging the window) is not one huge jump
constexpr double kFrameWithoutVsync = 1.0 / 60.0;

double secondsBetween(uint64_t from, uint64_t to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

SDL_Renderer* createRenderer(SDL_Window* window) {
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
    return r;
  // No GPU (a virtual display, a remote session): software drawing still plays fine.
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// SDL falls back to its invisible "offscreen" (or "dummy") driver when no display answers. A
// window nobody can see is no use to a player: unless that driver was asked for by name
// (SDL_VIDEODRIVER, as tests do), it counts as no display at all.
bool invisibleDriverChosenByItself() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  std::string name(driver);
  if (name != "offscreen" && name != "dummy") return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !asked || std::string(asked).find(name) == std::string::npos;
}

std::string noDisplayMessage(const std::string& why) {
  return "cannot open a window: " + why +
         ". Without a display, run with --headless (add --screenshot FILE for a picture)";
}

}  // namespace

Vec2 initialWindowSize(int desktopWidth, int desktopHeight) {
  Vec2 size{1200, 800};
  if (desktopWidth <= 0 || desktopHeight <= 0) return size;
  float fit = std::min(0.75f * static_cast<float>(desktopWidth) / size.x,
                       0.75f * static_cast<float>(desktopHeight) / size.y);
  if (fit < 1) size = {std::floor(size.x * fit), std::floor(size.x * fit / 1.5f)};
  return size;
}

BackendResult SdlBackend::create(AssetLoader& assets, SdlSetup setup) {
  // Touch is read as touch; letting SDL also fake mouse clicks from it would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return {nullptr, noDisplayMessage(SDL_GetError())};
  if (invisibleDriverChosenByItself()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return {nullptr,
            noDisplayMessage("no display found (DISPLAY and WAYLAND_DISPLAY are unset or unreachable)")};
  }
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  backend->ownsVideo_ = true;

  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop.w = desktop.h = 0;
  Vec2 size = setup.windowSize.value_or(initialWindowSize(desktop.w, desktop.h));
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  backend->window_ = SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(size.x), static_cast<int>(size.y), flags);
  if (!backend->window_) return {nullptr, noDisplayMessage(SDL_GetError())};
  SDL_SetWindowMinimumSize(backend->window_, 240, 160);
  backend->sdl_ = createRenderer(backend->window_);
  if (!backend->sdl_) return {nullptr, std::string("cannot draw into the window (") + SDL_GetError() + ")"};
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(backend->sdl_, &info);
  backend->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  backend->pacedByHost_ = setup.pacedByHost;
  backend->renderer_ = std::make_unique<Renderer>(backend->sdl_, assets);
  if (setup.fullscreen) backend->setFullscreen(true);
  backend->safeArea_ = setup.safeArea;
  return {std::move(backend), {}};
}

SdlBackend::~SdlBackend() {
  renderer_.reset();  // its textures go before the SDL renderer that owns them
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::fitScreen(Engine& engine) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  engine.screen() = Screen::forOutput(w, h, safeArea_);
}

Letterbox SdlBackend::windowLetterbox(Engine& engine) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return Letterbox::fit(engine.screen(), w, h);
}

Letterbox SdlBackend::drawableLetterbox(Engine& engine) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return Letterbox::fit(engine.screen(), w, h);
}

float SdlBackend::frameSeconds() {
  uint64_t now = SDL_GetPerformanceCounter();
  float seconds =
      lastFrameCounter_ == 0 ? 1.0f / 60.0f : static_cast<float>(secondsBetween(lastFrameCounter_, now));
  lastFrameCounter_ = now;
  return std::clamp(seconds, 0.0f, kLongestFrame);
}

void SdlBackend::present(Engine& engine) {
  if (minimised_) return;
  renderer_->draw(engine, drawableLetterbox(engine));
  SDL_RenderPresent(sdl_);
  if (!vsync_ && !pacedByHost_) {
    // Without vsync nothing paces the loop; hold it near 60 frames a second instead of
    // spinning a core. Only the desktop loop waits here, never the engine.
    double spent = lastPresentCounter_ ? secondsBetween(lastPresentCounter_, SDL_GetPerformanceCounter()) : 0;
    if (spent < kFrameWithoutVsync) SDL_Delay(static_cast<Uint32>((kFrameWithoutVsync - spent) * 1000.0));
  }
  lastPresentCounter_ = SDL_GetPerformanceCounter();
}

void SdlBackend::setFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    fullscreen_ = fullscreen;
}

bool SdlBackend::readCanvasPixels(Engine& engine, SDL_Surface* into) {
  const Screen& screen = engine.screen();
  if (SDL_RenderTargetSupported(sdl_)) {
    // Drawn once more, 1:1 into a texture of the logical size, whatever the window's size.
    SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            screen.width, screen.height);
    if (target && SDL_SetRenderTarget(sdl_, target) == 0) {
      renderer_->draw(engine, Letterbox::identity(screen));
      bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, into->pixels, into->pitch) == 0;
      SDL_SetRenderTarget(sdl_, nullptr);
      SDL_DestroyTexture(target);
      if (ok) return true;
    } else if (target) {
      SDL_DestroyTexture(target);
    }
  }
  // No render targets: read the canvas out of the window's frame and scale it to logical size.
  Letterbox box = drawableLetterbox(engine);
  renderer_->draw(engine, box);
  SDL_Rect canvas{static_cast<int>(box.offset.x), static_cast<int>(box.offset.y),
                  static_cast<int>(box.canvasWidth()), static_cast<int>(box.canvasHeight())};
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!frame) return false;
  bool ok = SDL_RenderReadPixels(sdl_, &canvas, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) == 0 &&
            SDL_BlitScaled(frame, nullptr, into, nullptr) == 0;
  SDL_FreeSurface(frame);
  return ok;
}

bool SdlBackend::screenshot(Engine& engine, const std::string& pngPath) {
  const Screen& screen = engine.screen();
  SDL_Surface* shot =
      SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = shot && readCanvasPixels(engine, shot);
  if (!ok) engine.log().error("cannot read the window's picture for '" + pngPath + "': " + SDL_GetError());
  ok = ok && savePng(shot, pngPath, engine.log());
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
