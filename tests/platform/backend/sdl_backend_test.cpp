/*
 * Pushes made-up SDL events into the desktop backend and checks what the engine makes of them:
 * pointer and key state, canvas size, audio pause, fullscreen and drawn pixels. Events travel
 * through SDL's own queue: frame() pushes them, lets pumpEvents() translate them and then latches
 * the input, so tests look at the engine right after a frame() call. Many gestures are given in
 * canvas pixels and converted through the backend's letterbox, so one gesture can be tried in
 * windows of several shapes. In the sizes checked here the canvas is 800 high, and its width
 * follows the window between 4:3 and 12:5.
 */
#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_loader.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

using namespace engine;

namespace {

// The real desktop backend on SDL's offscreen video driver: a genuine window and renderer that
// no display shows, fed with the events a display would send. Its GL surface cannot follow a
// resize, so these tests draw with SDL's software renderer into a plain window framebuffer,
// which can (and which loads no GL driver, whose leaks would drown the sanitizer's report).
class SdlBackendTest : public ::testing::Test {
 protected:
  // SDL reads these when its video and renderer start, so they must be set before the first
  // create() in SetUp(). The final 1 replaces values already in the environment, so local driver
  // settings cannot change the results.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }

  // If create() fails, the test stops here with the backend's error and its body is not run. The
  // result holds the backend as its base type, so ownership is released, cast and taken over by a
  // pointer to the concrete type, which gives access to window().
  void SetUp() override {
    engine.log().setStderrEnabled(false);
    BackendResult result = SdlBackend::create(assets);
    ASSERT_TRUE(result) << result.error;
    backend.reset(static_cast<SdlBackend*>(result.backend.release()));
    backend->setFocusLostHandler([this] { ++focusLost; });
    frame({});  // whatever the new window announced about itself
  }
  void TearDown() override { backend.reset(); }

  // Sends the events, lets the backend read them and latches them as the next frame would.
  void frame(std::vector<SDL_Event> events) {
    // SDL_PushEvent copies the event, so the vector may go away afterwards. The order counts:
    // pumpEvents() empties the queue into the engine, and beginFrame() turns that into this
    // frame's pressed, held and released state. An empty list still handles what SDL queued by
    // itself.
    for (SDL_Event& e : events) SDL_PushEvent(&e);
    backend->pumpEvents(engine);
    engine.input().beginFrame();
  }
  Vec2 windowPointOf(Vec2 logical) const {
    return backend->windowLetterbox(const_cast<Engine&>(engine)).toOutput(logical);
  }
  void resize(int w, int h) {
    SDL_SetWindowSize(backend->window(), w, h);
    frame({});
  }

  static SDL_Event mouse(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<int>(std::lround(at.x));
      e.motion.y = static_cast<int>(std::lround(at.y));
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(std::lround(at.x));
      e.button.y = static_cast<int>(std::lround(at.y));
    }
    return e;
  }
  // SDL reports touches as fractions of the window, so x = 450 in a window 900 wide is sent as
  // 0.5. Down, motion and up of one touch must carry the same id; the default serves tests with a
  // single finger.
  SDL_Event finger(Uint32 type, Vec2 at, SDL_FingerID id = 7) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(backend->window(), &w, &h);
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = at.x / static_cast<float>(w);
    e.tfinger.y = at.y / static_cast<float>(h);
    return e;
  }
  static SDL_Event key(SDL_Scancode code, bool down, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
  static SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  Engine engine;
  AssetLoader assets{engine.log(), {}};
  std::unique_ptr<SdlBackend> backend;
  int focusLost = 0;
};

void expectNear(Vec2 a, Vec2 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

TEST_F(SdlBackendTest, TheWindowOpensAt3By2) {
  int w = 0, h = 0;
  SDL_GetWindowSize(backend->window(), &w, &h);
  EXPECT_NEAR(static_cast<float>(w) / static_cast<float>(h), 1.5f, 0.01f);
  EXPECT_TRUE(SDL_GetWindowFlags(backend->window()) & SDL_WINDOW_RESIZABLE);
}

TEST_F(SdlBackendTest, InitialWindowSizeIsTheCanvasOrThreeQuartersOfASmallerDesktop) {
  // A large desktop and one reported as 0 x 0 both get the 1200 x 800 canvas size. For 1024 x 768
  // the width is three quarters of 1024, which is 768, and 3:2 then gives a height of 512.
  EXPECT_EQ(initialWindowSize(1920, 1080), (Vec2{1200, 800}));
  EXPECT_EQ(initialWindowSize(0, 0), (Vec2{1200, 800}));
  Vec2 small = initialWindowSize(1024, 768);
  EXPECT_EQ(small, (Vec2{768, 512}));
}

struct PointerCase {
  std::string name;
  bool touch;
  int windowWidth, windowHeight;
};

class SdlPointer : public SdlBackendTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(SdlPointer, MouseAndTouchBothDriveTheOnePointerInCanvasPixels) {
  resize(GetParam().windowWidth, GetParam().windowHeight);
  // One and a half window pixels expressed in canvas pixels, which absorbs the rounding of mouse
  // positions to whole pixels. At 900 x 600 the scale is 0.75 and the tolerance 2; at 600 x 900
  // the scale is about 0.56 and the tolerance about 2.7.
  float tolerance = 1.5f / backend->windowLetterbox(engine).scale.y;
  auto event = [&](Uint32 mouseType, Uint32 fingerType, Vec2 logical) {
    Vec2 at = windowPointOf(logical);
    return GetParam().touch ? finger(fingerType, at) : mouse(mouseType, at);
  };
  frame({event(SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN, {300, 200})});
  EXPECT_TRUE(engine.input().pointerPressed());
  expectNear(engine.input().pointerPosition(), {300, 200}, tolerance);
  frame({event(SDL_MOUSEMOTION, SDL_FINGERMOTION, {900, 650})});
  EXPECT_TRUE(engine.input().pointerHeld());
  expectNear(engine.input().pointerPosition(), {900, 650}, tolerance);
  frame({event(SDL_MOUSEBUTTONUP, SDL_FINGERUP, {900, 650})});
  EXPECT_TRUE(engine.input().pointerReleased());
  EXPECT_FALSE(engine.input().pointerHeld());
}

// Some shapes lie beyond the canvas limits: 1400 x 500 is wider than 12:5 and gets bars at the
// sides, 600 x 900 is narrower than 4:3 and gets them above and below. The lambda names the cases;
// googletest wants unique names of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SdlPointer,
                         ::testing::Values(PointerCase{"Mouse", false, 900, 600},
                                           PointerCase{"Touch", true, 900, 600},
                                           PointerCase{"MouseInAPhoneShapedWindow", false, 1170, 540},
                                           PointerCase{"TouchInAnUltrawideWindow", true, 1280, 540},
                                           PointerCase{"TouchInATabletShapedWindow", true, 800, 600},
                                           PointerCase{"MouseInAWindowWiderThanAnyPhone", false, 1400, 500},
                                           PointerCase{"TouchInATallWindow", true, 600, 900}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SdlBackendTest, OnlyTheFirstFingerIsThePointer) {
  Vec2 first = windowPointOf({300, 300}), second = windowPointOf({800, 500});
  frame({finger(SDL_FINGERDOWN, first, 1)});
  frame({finger(SDL_FINGERDOWN, second, 2), finger(SDL_FINGERMOTION, second, 2)});
  EXPECT_FALSE(engine.input().pointerPressed());
  expectNear(engine.input().pointerPosition(), {300, 300}, 3);
  frame({finger(SDL_FINGERUP, second, 2)});
  EXPECT_TRUE(engine.input().pointerHeld());
  frame({finger(SDL_FINGERUP, first, 1)});
  EXPECT_TRUE(engine.input().pointerReleased());
}

TEST_F(SdlBackendTest, TheScreenFollowsTheWindowsShapeAndTheSafeArea) {
  resize(1170, 540);  // a 19.5:9 phone
  // The height stays 800 and the width follows the window: 1170 / 540 * 800 = 1733.3, rounded to
  // 1733. The horizontal scale has to make up for the lost third of a pixel, or the canvas would
  // fall about 0.2 short of the 1170 checked below.
  EXPECT_EQ(engine.screen().width, 1733);
  EXPECT_EQ(engine.screen().height, 800);
  Letterbox box = backend->windowLetterbox(engine);
  EXPECT_EQ(box.offset, (Vec2{0, 0}));
  EXPECT_NEAR(box.canvasWidth(), 1170, 0.01f);
  // Insets in window coordinates, as a browser page hands them over from env(safe-area-inset-*).
  backend->setSafeAreaInsets({54, 0, 27, 13.5f});
  frame({});
  // The insets are divided by the scale of 540 / 800 = 0.675, so 54 becomes 80, 27 becomes 40 and
  // 13.5 becomes 20.
  EXPECT_NEAR(engine.screen().safeArea.left, 80, 0.05f);
  EXPECT_NEAR(engine.screen().safeArea.right, 40, 0.05f);
  EXPECT_NEAR(engine.screen().safeArea.bottom, 20, 0.05f);
  resize(900, 600);
  EXPECT_EQ(engine.screen().width, 1200);
}

TEST_F(SdlBackendTest, TheFirstWindowSizeCanBeAsked) {
  // The fixture's backend is destroyed first, so two backends never exist at once. The replacement
  // gets no focus handler, which this test does not need.
  backend.reset();
  SdlSetup setup;
  setup.windowSize = Vec2{1280, 540};
  BackendResult result = SdlBackend::create(assets, setup);
  ASSERT_TRUE(result) << result.error;
  backend.reset(static_cast<SdlBackend*>(result.backend.release()));
  int w = 0, h = 0;
  SDL_GetWindowSize(backend->window(), &w, &h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 540);
  frame({});
  EXPECT_EQ(engine.screen().width, 1896);  // fitted before any pointer event of the first frame
}

TEST_F(SdlBackendTest, PressesInTheBarsAreIgnoredButADragLeavingTheCanvasStillEnds) {
  resize(1200, 400);  // wider than 12:5: canvas 960 x 400 in the middle, bars 120 px wide
  ASSERT_EQ(engine.screen().width, 1920);
  // The left bar ends at x = 120, so this press is dropped. Its release has to be dropped too, or
  // the game would see a release that no press came before.
  frame({mouse(SDL_MOUSEBUTTONDOWN, {100, 200})});
  EXPECT_FALSE(engine.input().pointerPressed());
  frame({mouse(SDL_MOUSEBUTTONUP, {100, 200})});
  EXPECT_FALSE(engine.input().pointerReleased());

  frame({mouse(SDL_MOUSEBUTTONDOWN, {600, 200})});
  EXPECT_TRUE(engine.input().pointerPressed());
  // The scale is 0.5, so x = 1150 maps to (1150 - 120) / 0.5 = 2060, past the canvas width of
  // 1920. A drag that began on the canvas is still followed out there, with its position clamped,
  // so the hold cannot get stuck.
  frame({mouse(SDL_MOUSEMOTION, {1150, 200}), mouse(SDL_MOUSEBUTTONUP, {1150, 200})});
  EXPECT_TRUE(engine.input().pointerReleased());
  expectNear(engine.input().pointerPosition(), {1920, 400}, 0.5f);  // clamped to the right edge
}

struct KeyCase {
  std::string name;
  SDL_Scancode code;
  Key key;
};

class SdlKeys : public SdlBackendTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SdlKeys, MapToTheGamesKeysAndAHeldKeyIsOnePress) {
  frame({key(GetParam().code, true)});
  EXPECT_TRUE(engine.input().keyPressed(GetParam().key));
  frame({key(GetParam().code, true, true), key(GetParam().code, true, true)});  // auto-repeat
  EXPECT_FALSE(engine.input().keyPressed(GetParam().key));
  EXPECT_TRUE(engine.input().keyHeld(GetParam().key));
  frame({key(GetParam().code, false)});
  EXPECT_TRUE(engine.input().keyReleased(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlKeys,
                         ::testing::Values(KeyCase{"EscapeIsBack", SDL_SCANCODE_ESCAPE, Key::Back},
                                           KeyCase{"PlatformBackIsBack", SDL_SCANCODE_AC_BACK, Key::Back},
                                           KeyCase{"MMutes", SDL_SCANCODE_M, Key::Mute},
                                           KeyCase{"PPauses", SDL_SCANCODE_P, Key::Pause}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SdlBackendTest, F11AndAltEnterToggleFullscreenButEnterAloneDoesNot) {
  ASSERT_FALSE(backend->fullscreen());
  frame({key(SDL_SCANCODE_F11, true), key(SDL_SCANCODE_F11, false)});
  EXPECT_TRUE(backend->fullscreen());
  EXPECT_TRUE(SDL_GetWindowFlags(backend->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  // The key-down alone toggles. The Alt bit is what tells this press from the plain Enter below,
  // which must change nothing.
  frame({key(SDL_SCANCODE_RETURN, true, false, KMOD_LALT)});
  EXPECT_FALSE(backend->fullscreen());
  frame({key(SDL_SCANCODE_RETURN, true)});
  EXPECT_FALSE(backend->fullscreen());
  frame({key(SDL_SCANCODE_F11, true), key(SDL_SCANCODE_F11, true, true)});  // repeat: one toggle
  EXPECT_TRUE(backend->fullscreen());
}

TEST_F(SdlBackendTest, MinimisingPausesTheSoundAndRestoringResumesIt) {
  frame({window(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_TRUE(backend->isMinimised());
  EXPECT_TRUE(engine.audio().paused());
  EXPECT_EQ(focusLost, 1);
  frame({window(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_FALSE(backend->isMinimised());
  EXPECT_FALSE(engine.audio().paused());
}

TEST_F(SdlBackendTest, RestoringLeavesTheGamesOwnPauseAlone) {
  // The backend has to notice that the sound was already paused when the window was minimised;
  // resuming it regardless would start it behind the open menu.
  engine.audio().setPaused(true);  // the pause menu is open
  frame({window(SDL_WINDOWEVENT_MINIMIZED)});
  frame({window(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_TRUE(engine.audio().paused());
}

TEST_F(SdlBackendTest, LosingFocusCallsTheHandlerOnceUntilFocusComesBack) {
  frame({window(SDL_WINDOWEVENT_FOCUS_LOST)});
  // Focus loss and minimising count as one interruption when they come together. Regaining focus
  // arms the handler again, so the next loss brings the count to 2.
  frame({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_EQ(focusLost, 1);
  frame({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED)});
  frame({window(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_EQ(focusLost, 2);
}

class FocusTakenMidDrag : public SdlBackendTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FocusTakenMidDrag, EndsTheDragWhereThePointerWas) {
  bool touch = GetParam();
  Vec2 start = windowPointOf({300, 300}), end = windowPointOf({500, 350});
  frame({touch ? finger(SDL_FINGERDOWN, start) : mouse(SDL_MOUSEBUTTONDOWN, start)});
  frame({touch ? finger(SDL_FINGERMOTION, end) : mouse(SDL_MOUSEMOTION, end)});
  // No button-up or finger-up has been sent yet, so the backend must end the drag by itself, at
  // the last position it heard of, (500, 350).
  frame({window(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_TRUE(engine.input().pointerReleased());
  expectNear(engine.input().pointerPosition(), {500, 350}, 3);
  // The release that arrives late, once focus is back, is not a second one.
  frame({window(SDL_WINDOWEVENT_FOCUS_GAINED),
         touch ? finger(SDL_FINGERUP, end) : mouse(SDL_MOUSEBUTTONUP, end)});
  EXPECT_FALSE(engine.input().pointerReleased());
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, FocusTakenMidDrag, ::testing::Bool());

TEST_F(SdlBackendTest, QuittingClosesTheLoop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Pushed by hand because frame() drops the return value of pumpEvents(), and that value is what
  // is tested: false ends the loop.
  SDL_PushEvent(&quit);
  EXPECT_FALSE(backend->pumpEvents(engine));
}

TEST_F(SdlBackendTest, AScreenshotIsTheCanvasAtItsLogicalSizeWhateverTheWindow) {
  // The canvas is 800 * 4 / 3 = 1066.7 wide, rounded to 1067. In the window it covers about 700 x
  // 525, yet the picture must come out at 1067 x 800.
  resize(700, 700);  // held at 4:3, with bars above and below
  GameObject& o = engine.world().create("Camera");
  o.setTag("MainCamera");
  o.add<Camera>().background = {1, 0, 0, 1};
  backend->present(engine);
  std::string path =
      (std::filesystem::temp_directory_path() / ("icecream-sdl-shot-" + std::to_string(getpid()) + ".png"))
          .string();
  ASSERT_TRUE(backend->screenshot(engine, path));
  SDL_Surface* shot = IMG_Load(path.c_str());
  std::filesystem::remove(path);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1067);
  EXPECT_EQ(shot->h, 800);
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so p[0] is red and
  // p[1] green. Rows lie pitch bytes apart, which may be more than width * 4. Samples near
  // opposite corners would show a bar or a shifted picture.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  auto* px = static_cast<Uint8*>(rgba->pixels);
  for (auto [x, y] : {std::pair{2, 2}, std::pair{533, 400}, std::pair{1064, 797}}) {
    Uint8* p = px + y * rgba->pitch + x * 4;
    EXPECT_EQ(p[0], 255) << x << "," << y;  // the camera's red fills the canvas, no bars
    EXPECT_EQ(p[1], 0) << x << "," << y;
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

TEST_F(SdlBackendTest, ADrawnFrameHasBarsBesideTheCanvasInAWideWindow) {
  resize(1200, 400);
  GameObject& o = engine.world().create("Camera");
  o.setTag("MainCamera");
  o.add<Camera>().background = {0, 0, 1, 1};
  backend->renderer().draw(engine, backend->drawableLetterbox(engine));
  SDL_Surface* frameSurface = SDL_CreateRGBSurfaceWithFormat(0, 1200, 400, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(SDL_RenderReadPixels(backend->renderer().target(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                 frameSurface->pixels, frameSurface->pitch),
            0)
      << SDL_GetError();
  // The canvas covers x from 120 to 1080, so 600 lies on it while 100 and 1100 fall in the bars.
  // Index 2 is the blue byte.
  auto at = [&](int x, int y) {
    return static_cast<Uint8*>(frameSurface->pixels) + y * frameSurface->pitch + x * 4;
  };
  EXPECT_EQ(at(600, 200)[2], 255);                                                            // the canvas
  EXPECT_EQ(at(100, 200)[2], static_cast<Uint8>(std::lround(Renderer::kBarColour.b * 255)));  // a bar
  EXPECT_EQ(at(1100, 200)[2], static_cast<Uint8>(std::lround(Renderer::kBarColour.b * 255)));
  SDL_FreeSurface(frameSurface);
}

}  // namespace
