// A new screen's pictures are asked for before its first frame draws any of them, and made on a
// second thread while the first is made on the drawing one. What is drawn must not change: the
// same pixels, the same rasters (none made twice), the same messages for broken pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/picture_cache.h"
#include "platform/render/raster_worker.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "render_test_support.h"

namespace engine {
namespace {

using render_test::Scene;

// Colourful, with shapes crossing each other, so any difference in how it is rasterised shows.
std::string busySvg(int width, int height, const std::string& fill) {
  std::string w = std::to_string(width), h = std::to_string(height);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " +
         w + " " + h + "\"><rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + fill +
         "\"/><circle cx=\"" + std::to_string(width / 3) + "\" cy=\"" + std::to_string(height / 2) +
         "\" r=\"" + std::to_string(height / 3) +
         "\" fill=\"#f0c030\" stroke=\"#3a2020\" stroke-width=\"9\"/><path d=\"M0 0 L" + w + " " + h +
         "\" stroke=\"#2080c0\" stroke-width=\"13\"/></svg>";
}

class PreparedPictures : public ::testing::Test {
 protected:
  PreparedPictures() {
    scene.engine.log().addSink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) warnings.emplace_back(line);
    });
    scene.folder.write("art/wide.svg", busySvg(3600, 800, "#8fd6ff"));  // rasterised where it shows
    scene.folder.write("art/panel.svg", busySvg(700, 500, "#ffe0f0"));
    scene.folder.write("art/logo.svg", busySvg(400, 160, "#c0ffc0"));
    // Its first <svg ...> is inside a comment; the root after it has no size, so the file is
    // refused before it reaches the rasteriser.
    scene.folder.write("art/broken.svg",
                       R"(<!-- <svg width="800" height="600"> --><svg width="0" height="0"></svg>)");
  }
  Image& image(const std::string& picture, Vec2 at, Vec2 size) {
    GameObject& o = scene.engine.world().create(picture, &canvasObject);
    o.setLocalPosition({at.x, at.y, 0});
    auto& i = o.add<Image>();
    i.size = size;
    i.sprite.picture = picture;
    return i;
  }
  std::vector<Color> pixels() {
    std::vector<Color> out;
    for (int y = 0; y < 800; y += 3)
      for (int x = 0; x < 1200; x += 3) out.push_back(scene.at(x, y));
    return out;
  }

  Scene scene;
  GameObject& canvasObject = scene.canvas();
  std::vector<std::string> warnings;
};

TEST_F(PreparedPictures, DrawTheFirstFrameAsPicturesMadeWhenAskedFor) {
  image("art/wide.svg", {0, 0}, {3600, 800});
  image("art/panel.svg", {0, -50}, {700, 500});
  image("art/logo.svg", {0, 280}, {400, 160});
  image("art/broken.svg", {-300, 0}, {800, 600});
  image("art/missing.svg", {450, -250}, {200, 200});
  PictureCache& pictures = scene.backend.renderer().pictures();

  scene.draw();  // a new canvas: its pictures are prepared, then drawn
  const std::vector<Color> prepared = pixels();
  const int rastersOfOneFrame = pictures.rasterisations();
  // One raster each for the three good SVGs and the placeholders (the broken one's and the
  // missing one's, at their sizes): none made twice.
  EXPECT_EQ(rastersOfOneFrame, 5);
  // The three SVGs were asked for as they were then drawn (the placeholders are not prepared).
  EXPECT_EQ(pictures.preparedTaken(), RasterWorker::available() ? 3 : 0);
  EXPECT_EQ(pictures.preparedDropped(), 0);
  // Both are found out when the pictures are prepared: each told once, the broken one with its
  // reason.
  ASSERT_EQ(warnings.size(), 2u);
  const std::string& missing =
      warnings[0].find("missing.svg") != std::string::npos ? warnings[0] : warnings[1];
  const std::string& broken = &missing == &warnings[0] ? warnings[1] : warnings[0];
  EXPECT_NE(missing.find("art/missing.svg"), std::string::npos) << missing;
  EXPECT_NE(broken.find("art/broken.svg' (it gives no size in pixels"), std::string::npos) << broken;
  EXPECT_EQ(broken.find("()"), std::string::npos) << "the reason is lost: " << broken;

  scene.draw();  // the same screen: everything is reused
  EXPECT_EQ(pictures.rasterisations(), rastersOfOneFrame);

  // Made again when asked for, one by one, as without preparing: the same pixels.
  scene.backend.renderer().releaseTextures();
  scene.draw();
  EXPECT_EQ(pictures.rasterisations(), 2 * rastersOfOneFrame);
  EXPECT_EQ(pictures.preparedTaken(), RasterWorker::available() ? 3 : 0);  // not a new screen
  const std::vector<Color> unprepared = pixels();
  int differing = 0;
  for (size_t i = 0; i < prepared.size(); ++i)
    differing += prepared[i].r != unprepared[i].r || prepared[i].g != unprepared[i].g ||
                 prepared[i].b != unprepared[i].b;
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(warnings.size(), 2u);  // each told once
}

// A screen shown later (another canvas in place of the first) is prepared in its first frame
// and drawn with its pictures.
TEST_F(PreparedPictures, AScreenShownLaterIsPreparedAndDrawnInItsFirstFrame) {
  image("art/panel.svg", {0, 0}, {700, 500});
  scene.draw();
  const int rasters = scene.backend.renderer().pictures().rasterisations();
  canvasObject.setActive(false);
  GameObject& next = scene.canvas();
  GameObject& logo = scene.engine.world().create("Logo", &next);
  auto& i = logo.add<Image>();
  i.size = {400, 160};
  i.sprite.picture = "art/logo.svg";
  scene.draw();
  EXPECT_EQ(scene.backend.renderer().pictures().rasterisations(), rasters + 1);
  EXPECT_EQ(scene.backend.renderer().pictures().preparedTaken(), RasterWorker::available() ? 2 : 0);
  Color inLogo = scene.at(450, 400);
  EXPECT_FALSE(render_test::near(inLogo, render_test::kSky)) << render_test::describe(inLogo);
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace engine
