// A sprite renderer remembers the texture it was drawn with, so that the next frame's same
// request skips the picture cache's lookups. Whatever changes what the cache would give, or frees
// what it gave, must show in the very next frame: never the old picture, never a freed texture
// (the sanitizer build turns that into a failure of its own).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/picture_cache.h"
#include "platform/render/raster_worker.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "render_test_support.h"

namespace engine {
namespace {

using render_test::kBlue;
using render_test::kRed;
using render_test::Scene;

// The support scene's camera puts world (x, y) on pixel (600 + 100 x, 400 - 100 y).
struct Expected {
  int x, y;
  Color colour;
};

struct MemoCase {
  std::string name;
  std::string picture;
  Vec2 size;
  // Made between the first and the second frame; `drawWith` may point the check at another
  // backend (a renderer made anew).
  std::function<void(Scene&, SpriteRenderer&, std::unique_ptr<HeadlessBackend>& drawWith)> change;
  std::vector<Expected> seen;
  bool packing = false;  // small rasters in shared pages, as on a GPU renderer
};

void PrintTo(const MemoCase& c, std::ostream* out) {
  *out << c.name;
}

constexpr Color kPlaceholderFill{0xd9 / 255.0f, 0xd4 / 255.0f, 0xce / 255.0f, 1};

// A sprite first drawn 16 px wide and then 400 px rasterises anew: drawn from the old raster,
// stretched 25 times, the edge between its halves would blur over 25 px.
std::vector<Expected> sharpEdge() {
  return {{590, 400, kRed}, {610, 400, kBlue}};
}

void drawTwoBigPictures(Scene& scene) {
  // 64 MB each at the largest raster: together past the cache's budget, so the least recently
  // drawn rasters (the sprite's) are freed.
  PictureCache& pictures = scene.backend.renderer().pictures();
  pictures.get("art/other.svg", {4096, 4096});
  pictures.get("art/blue.svg", {4096, 4096});
}

void writeBluePng(const render_test::PictureFolder& folder, const std::string& relative) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  ASSERT_EQ(IMG_SavePNG(s, (folder.path() + "/" + relative).c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(s);
}

class PictureMemo : public ::testing::TestWithParam<MemoCase> {};

TEST_P(PictureMemo, AChangeShowsInTheNextFrame) {
  Scene scene;
  scene.folder.write("art/red.svg", render_test::solidSvg("#ff0000"));
  scene.folder.write("art/tan.svg", render_test::solidSvg("#0000ff"));  // as long a name as red's
  scene.folder.write("art/blue.svg", render_test::solidSvg("#0000ff"));
  scene.folder.write("art/other.svg", render_test::solidSvg("#00ff00"));
  scene.folder.write("art/red_blue.svg", render_test::twoToneSvg("#ff0000", "#0000ff"));
  writeBluePng(scene.folder, "art/blue.png");
  const MemoCase& c = GetParam();
  scene.backend.renderer().pictures().setPacking(c.packing);
  SpriteRenderer& sprite = scene.sprite(c.picture, {0, 0, 0}, c.size);
  scene.draw();
  scene.draw();  // the memo is filled and used
  ASSERT_GT(scene.backend.renderer().pictures().rememberedRequests(), 0);
  std::unique_ptr<HeadlessBackend> drawWith;
  c.change(scene, sprite, drawWith);
  // Twice: the frame that finds the change, then one drawn from what it remembered then.
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame + 1) + " after the change");
    if (drawWith)
      drawWith->drawFrame(scene.engine);
    else
      scene.draw();
    for (const Expected& e : c.seen) {
      Color at = drawWith ? drawWith->pixel(e.x, e.y) : scene.at(e.x, e.y);
      EXPECT_TRUE(render_test::near(at, e.colour))
          << "pixel (" << e.x << ", " << e.y << ") is " << render_test::describe(at) << ", wanted "
          << render_test::describe(e.colour);
    }
  }
}

using Change = std::function<void(Scene&, SpriteRenderer&, std::unique_ptr<HeadlessBackend>&)>;

MemoCase sameSprite(std::string name, Change change, std::vector<Expected> seen) {
  return {std::move(name), "art/red.svg", {1, 1}, std::move(change), std::move(seen)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureMemo,
    ::testing::Values(
        sameSprite("Nothing", [](Scene&, SpriteRenderer&, auto&) {}, {{600, 400, kRed}}),
        sameSprite("PictureRenamed",
                   [](Scene&, SpriteRenderer& s, auto&) { s.sprite.picture = "art/blue.svg"; },
                   {{600, 400, kBlue}}),
        sameSprite("PictureNameEditedInPlace",
                   [](Scene&, SpriteRenderer& s, auto&) { s.sprite.picture.replace(4, 3, "tan"); },
                   {{600, 400, kBlue}}),
        sameSprite("RenamedToAMissingPicture",
                   [](Scene&, SpriteRenderer& s, auto&) { s.sprite.picture = "art/gone.svg"; },
                   {{630, 400, kPlaceholderFill}}),
        MemoCase{"GrownToANewRaster",
                 "art/red_blue.svg",
                 {0.16f, 0.16f},
                 [](Scene&, SpriteRenderer& s, auto&) {
                   s.sprite.size = {4, 4};
                 },
                 sharpEdge()},
        MemoCase{"ScaledToANewRaster",
                 "art/red_blue.svg",
                 {0.16f, 0.16f},
                 [](Scene&, SpriteRenderer& s, auto&) {
                   s.gameObject().setLocalScale({25, 25, 1});
                 },
                 sharpEdge()},
        MemoCase{"GrownToARasterMadeOnTheSecondThread",
                 "art/red_blue.svg",
                 {0.16f, 0.16f},
                 [](Scene& scene, SpriteRenderer& s, auto&) {
                   s.sprite.size = {4, 4};
                   scene.backend.renderer().pictures().prepare("art/red_blue.svg", {400, 400});
                 },
                 sharpEdge()},
        sameSprite("RasterEvicted", [](Scene& scene, SpriteRenderer&, auto&) { drawTwoBigPictures(scene); },
                   {{600, 400, kRed}}),
        // The sprite's raster goes, and a picture of the same size takes its very slot in the page
        // (another raster keeps the page alive): the page is the same texture, but no longer red.
        MemoCase{"RasterEvictedAndItsPageSlotReused",
                 "art/red.svg",
                 {1, 1},
                 [](Scene& scene, SpriteRenderer&, auto&) {
                   PictureCache& pictures = scene.backend.renderer().pictures();
                   PictureTexture red = pictures.get("art/red.svg", {100, 100});
                   ASSERT_GT(red.inPage.w, 0);
                   pictures.get("art/other.svg", {4096, 4096});
                   pictures.get("art/tan.svg", {200, 200});
                   pictures.get("art/blue.svg", {4096, 4096});  // red and other go
                   PictureTexture blue = pictures.get("art/blue.svg", {100, 100});
                   ASSERT_EQ(blue.texture, red.texture);
                   ASSERT_EQ(blue.inPage, red.inPage);
                 },
                 {{600, 400, kRed}},
                 true},
        sameSprite("TexturesReleased",
                   [](Scene& scene, SpriteRenderer&, auto&) { scene.backend.renderer().releaseTextures(); },
                   {{600, 400, kRed}}),
        MemoCase{"BitmapTexturesReleased",
                 "art/blue.png",
                 {1, 1},
                 [](Scene& scene, SpriteRenderer&, auto&) { scene.backend.renderer().releaseTextures(); },
                 {{600, 400, kBlue}}},
        sameSprite("DrawnByANewRenderer",
                   [](Scene& scene, SpriteRenderer&, std::unique_ptr<HeadlessBackend>& drawWith) {
                     drawWith = std::make_unique<HeadlessBackend>(scene.engine, scene.assets);
                   },
                   {{600, 400, kRed}}),
        sameSprite(
            "CopiedToANewObject",
            [](Scene& scene, SpriteRenderer& s, auto&) {
              // The copy draws over the original with its own picture.
              GameObject& copy = scene.engine.world().copy(s.gameObject(), {.position = Vec3{0, 0, -1}});
              copy.get<SpriteRenderer>()->sprite.picture = "art/blue.svg";
            },
            {{600, 400, kBlue}})),
    [](const auto& info) { return info.param.name; });

// An emitter's particles ask for one picture at many sizes in a frame, growing and shrinking
// through the raster's size steps: its memo keeps an answer per step. Whatever the order of the
// sizes and whatever happens to the name, it must answer what a plain lookup gives, and while the
// steps asked fit in it, answer every request itself.
TEST(SizesMemo, AnswersAsAPlainLookupAndRemembersEachSizeStep) {
  Scene scene;
  const std::string longRed = "art/" + std::string(50, 'r') + "_red.svg";
  const std::string longTan = "art/" + std::string(50, 'r') + "_tan.svg";  // as long, the end differs
  scene.folder.write("art/red.svg", render_test::solidSvg("#ff0000"));
  scene.folder.write("art/tan.svg", render_test::solidSvg("#0000ff"));
  scene.folder.write(longRed, render_test::solidSvg("#ff0000"));
  scene.folder.write(longTan, render_test::solidSvg("#0000ff"));
  PictureCache& pictures = scene.backend.renderer().pictures();
  pictures.setPacking(true);  // every size in one page texture: only the rectangle tells them apart
  std::string name = "art/red.svg";
  PictureCache::SizesMemo memo;
  auto ask = [&](float pixels) {
    SCOPED_TRACE(name + " at " + std::to_string(pixels) + " px");
    PictureTexture given = pictures.get(name, {pixels, pixels}, {}, memo);
    PictureTexture plain = pictures.get(name, {pixels, pixels});
    EXPECT_EQ(given.texture, plain.texture);
    EXPECT_EQ(given.inPage, plain.inPage);
    EXPECT_EQ(given.width, plain.width);
    EXPECT_EQ(given.height, plain.height);
  };
  auto remembered = [&](const std::vector<float>& sizes) {
    long before = pictures.rememberedRequests();
    for (float pixels : sizes) ask(pixels);
    return pictures.rememberedRequests() - before;
  };
  const std::vector<float> fourSteps = {10, 20, 40, 70};  // rasters 16, 32, 48 and 80 px wide
  remembered(fourSteps);                                  // each one made
  remembered(fourSteps);                                  // now all there: each kept
  EXPECT_EQ(remembered({10, 20, 40, 70, 12, 30, 70}), 7) << "12 and 30 px are in the steps of 10 and 20";
  // A fifth step: the oldest answer gives way, and every answer stays right in any order.
  remembered({100});
  remembered({100, 10, 70, 20, 100, 40, 10, 100, 20});
  name.replace(4, 3, "tan");  // edited in place
  remembered(fourSteps);
  name = longRed;  // too long to be kept inside the memo
  remembered(fourSteps);
  remembered(fourSteps);
  name.replace(name.size() - 7, 3, "tan");
  remembered(fourSteps);  // made, each making a raster, which the memo cannot vouch for past
  remembered(fourSteps);  // kept
  EXPECT_EQ(remembered(fourSteps), 4);
  // A wide picture's raster is sized by the request's width or by its height times the picture's
  // aspect, whichever needs more: a sprite squashed to a third of its width needs one three times
  // as wide as the width asked.
  scene.folder.write("art/wide.svg", render_test::solidSvg("#ff0000", 300, 100));
  name = "art/wide.svg";
  for (int round = 0; round < 2; ++round)
    for (Vec2 pixels : {Vec2{120, 40}, Vec2{40, 120}, Vec2{120, 40}}) {
      SCOPED_TRACE(std::to_string(pixels.x) + " by " + std::to_string(pixels.y) + " px");
      PictureTexture given = pictures.get(name, pixels, {}, memo);
      PictureTexture plain = pictures.get(name, pixels);
      EXPECT_EQ(given.inPage, plain.inPage);
      EXPECT_EQ(given.width, plain.width);
    }
}

// A screen's picture much wider than the screen is rasterised only where it shows (a window of
// it); what the image remembers must give way once another part shows.
struct ImageCase {
  std::string name;
  std::function<void(GameObject& image)> change;
};

class ImagePictureMemo : public ::testing::TestWithParam<ImageCase> {};

void PrintTo(const ImageCase& c, std::ostream* out) {
  *out << c.name;
}

TEST_P(ImagePictureMemo, AWideBackgroundShowsWhereverItIsMoved) {
  Scene scene;
  scene.folder.write("art/wide.svg", render_test::solidSvg("#0000ff", 3600, 800));
  GameObject& canvas = scene.canvas();
  GameObject& object = scene.engine.world().create("Background", &canvas);
  Image& image = object.add<Image>();
  image.sprite.picture = "art/wide.svg";
  image.size = {3600, 800};
  scene.draw();
  scene.draw();
  ASSERT_GT(scene.backend.renderer().pictures().rememberedRequests(), 0);
  GetParam().change(object);
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame + 1) + " after the change");
    scene.draw();
    for (int x : {3, 300, 600, 900, 1196}) {
      Color at = scene.at(x, 400);
      EXPECT_TRUE(render_test::near(at, kBlue))
          << "pixel (" << x << ", 400) is " << render_test::describe(at);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ImagePictureMemo,
                         ::testing::Values(ImageCase{"Nothing", [](GameObject&) {}},
                                           ImageCase{"MovedWithinItsWindow",
                                                     [](GameObject& o) {
                                                       o.setLocalPosition({3, 0, 0});
                                                     }},
                                           ImageCase{"MovedToShowAnotherPart",
                                                     [](GameObject& o) {
                                                       o.setLocalPosition({1000, 0, 0});
                                                     }},
                                           ImageCase{"ShrunkToShowAllOfIt",
                                                     [](GameObject& o) {
                                                       o.setLocalScale({0.34f, 1, 1});
                                                     }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
