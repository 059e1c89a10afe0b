/*
 * Checks the backend that runs without a window: its fixed frame time, its count of presented
 * frames, its screenshots and the pixels it lets tests read back. Some tests build an Engine, an
 * AssetLoader and a HeadlessBackend themselves to choose the setup, and the others use the
 * ready-made Scene. Presenting and drawing are separate steps, so a frame can be counted without
 * being rendered.
 */
#include "platform/backend/headless/headless_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/render_test_support.h"

using namespace engine;
using namespace engine::render_test;

namespace {

TEST(HeadlessBackend, RunsAtItsFixedFrameTimeAndDrawsOnlyWhenAskedTo) {
  Engine engine;
  AssetLoader assets(engine.log(), {});
  HeadlessBackend backend(engine, assets, HeadlessSetup{0.02f});
  ASSERT_TRUE(backend.ok()) << backend.error();
  EXPECT_FLOAT_EQ(backend.frameSeconds(), 0.02f);
  // Asked twice on purpose: a measured time would differ between the calls.
  EXPECT_FLOAT_EQ(backend.frameSeconds(), 0.02f);
  EXPECT_TRUE(backend.pumpEvents(engine));
  backend.present(engine);
  backend.present(engine);
  EXPECT_EQ(backend.framesPresented(), 2);
  EXPECT_EQ(backend.renderer().stats().cameras, 0);  // presenting drew nothing
}

TEST(HeadlessBackend, AScreenshotIsAPngOfTheLogicalCanvasWithTheFrameOnIt) {
  Scene scene;
  scene.folder.write("art/red.svg", solidSvg("#ff0000"));
  scene.sprite("art/red.svg", {0, 0, 0}, {2, 2});
  std::string path = scene.folder.path() + "/shot.png";
  ASSERT_TRUE(scene.backend.screenshot(scene.engine, path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so index 0 below is
  // red and index 2 is blue.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1200);
  EXPECT_EQ(shot->h, 800);
  auto at = [&](int x, int y) { return static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4; };
  EXPECT_EQ(at(600, 400)[0], 255);  // the sprite
  EXPECT_EQ(at(600, 400)[2], 0);
  EXPECT_EQ(at(100, 100)[2], 255);  // the sky around it
  SDL_FreeSurface(shot);
}

TEST(HeadlessBackend, AScreenshotThatCannotBeWrittenSaysWhereAndFails) {
  Scene scene;
  auto lines = std::make_shared<std::vector<std::string>>();
  // The sink shares ownership of the lines because scene, declared first, is destroyed after the
  // local pointer and its log may still call the sink.
  scene.engine.log().addSink([lines](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Error) lines->emplace_back(line);
  });
  for (std::string bad : {std::string("/nonexistent-folder/x/shot.png"), std::string()}) {
    // Each round must count its own error alone.
    lines->clear();
    EXPECT_FALSE(scene.backend.screenshot(scene.engine, bad));
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_NE(lines->front().find("screenshot"), std::string::npos) << lines->front();
    // Searching for an empty name would succeed in any line, so that case looks for its own
    // wording.
    EXPECT_NE(lines->front().find(bad.empty() ? "without a file name" : bad), std::string::npos)
        << lines->front();
  }
}

TEST(HeadlessBackend, PixelsOutsideTheCanvasReadAsBlack) {
  Scene scene;
  scene.draw();
  // One step outside the left, bottom and right edges: valid x runs from 0 to 1199 and valid y
  // from 0 to 799.
  for (auto [x, y] : {std::pair{-1, 0}, std::pair{0, 800}, std::pair{1200, 5}}) {
    EXPECT_EQ(scene.at(x, y), (Color{0, 0, 0, 1}));
  }
  EXPECT_TRUE(near(scene.at(0, 0), kSky));
}

TEST(HeadlessBackend, ASizedPictureIsFilledEdgeToEdgeAndTheWorldWidensWithIt) {
  Engine engine;
  engine.log().setStderrEnabled(false);
  AssetLoader assets(engine.log(), {});
  HeadlessSetup setup;
  setup.width = 2340;
  setup.height = 1080;
  setup.safeArea = {135, 0, 0, 0};
  HeadlessBackend backend(engine, assets, setup);
  ASSERT_TRUE(backend.ok()) << backend.error();
  // The height stays 800, so the width is 2340 * 800 / 1080 = 1733.3, kept as 1733. The safe area
  // shrinks by the same factor: 135 * 800 / 1080 = 100.
  EXPECT_EQ(engine.screen().width, 1733);
  EXPECT_EQ(engine.screen().height, 800);
  EXPECT_NEAR(engine.screen().safeArea.left, 100, 0.05f);

  GameObject& cameraObject = engine.world().create("Main Camera");
  cameraObject.setTag("MainCamera");
  Camera& camera = cameraObject.add<Camera>();
  camera.background = kSky;
  // Same height as on the reference screen; as much wider as the screen is.
  EXPECT_FLOAT_EQ(camera.viewHeight(), 5.4f);
  EXPECT_NEAR(camera.viewWidth(), 5.4f * 1733 / 800, 1e-4f);
  backend.drawFrame(engine);
  // These are output pixels, not logical ones: the top-left corner, the last column and the last
  // row.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{2339, 540}, std::pair{1170, 1079}})
    EXPECT_TRUE(near(backend.pixel(x, y), kSky)) << x << "," << y;  // no bars anywhere
}

}  // namespace
