// On a GPU renderer small rasters share pages. Whatever a sprite's mesh (whole, nine slices, tiles,
// mirrored, turned, the missing-picture stand-in, a canvas image), it must read its own rectangle of
// the page and show what a texture of its own shows. Drawn here on the software renderer with
// pages forced on, against the same scene without them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "render_test_support.h"

namespace engine {
namespace {

using render_test::Scene;

// Four quarters of four colours: a mesh reading the wrong part, or another picture, shows.
std::string quartersSvg(const std::string& a, const std::string& b, const std::string& c,
                        const std::string& d) {
  auto rect = [](int x, int y, const std::string& fill) {
    return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" width=\"50\" height=\"50\" fill=\"" + fill + "\"/>";
  };
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">" +
         rect(0, 0, a) + rect(50, 0, b) + rect(0, 50, c) + rect(50, 50, d) + "</svg>";
}

void writePictures(Scene& scene) {
  scene.folder.write("art/warm.svg", quartersSvg("#ff0000", "#ffff00", "#ff8000", "#800000"));
  scene.folder.write("art/cool.svg", quartersSvg("#0000ff", "#00ffff", "#0080ff", "#000080"));
  scene.folder.write("art/green.svg", quartersSvg("#00ff00", "#008000", "#80ff80", "#004000"));
}

struct PackedCase {
  std::string name;
  std::function<void(Scene&)> build;
};

void PrintTo(const PackedCase& c, std::ostream* out) {
  *out << c.name;
}

// The other two pictures beside the one a case is about, so they share its page.
void neighbours(Scene& scene) {
  scene.sprite("art/cool.svg", {-4, 2, 0}, {1.2f, 1.2f});
  scene.sprite("art/green.svg", {4, 2, 0}, {0.8f, 0.8f});
}

SpriteRenderer& sliced(Scene& scene, Vec2 at, Vec2 size) {
  SpriteRenderer& s = scene.sprite("art/warm.svg", {at.x, at.y, 0});
  s.drawMode = DrawMode::Sliced;
  s.sprite.sliceLeft = s.sprite.sliceRight = s.sprite.sliceTop = s.sprite.sliceBottom = 0.3f;
  s.setDrawnSize(size);
  return s;
}

Text& label(Scene& scene, GameObject& canvas, const std::string& words, Vec2 at, Color color,
            float outline = 0) {
  GameObject& o = scene.engine.world().create("Label", &canvas);
  o.setLocalPosition({at.x, at.y, 0});
  Text& t = o.add<Text>();
  t.text = words;
  t.fontSize = 50;
  t.size = {400, 80};
  t.color = color;
  t.outlineWidth = outline;
  return t;
}

// Canvas images on either side of whatever a label case puts between them.
void canvasImage(Scene& scene, GameObject& canvas, Vec2 at) {
  GameObject& o = scene.engine.world().create("Icon", &canvas);
  o.setLocalPosition({at.x, at.y, 0});
  Image& i = o.add<Image>();
  i.sprite.picture = "art/cool.svg";
  i.size = {90, 90};
}

class PackedPictures : public ::testing::TestWithParam<PackedCase> {};

TEST_P(PackedPictures, ShowWhatTexturesOfTheirOwnShow) {
  Scene alone, packed;
  for (Scene* scene : {&alone, &packed}) {
    writePictures(*scene);
    GetParam().build(*scene);
    neighbours(*scene);
  }
  alone.backend.renderer().pictures().setPacking(false);
  packed.backend.renderer().pictures().setPacking(true);
  for (Scene* scene : {&alone, &packed})
    scene->backend.renderer().texts().sharePages(scene->backend.renderer().pictures().sharedPages());
  SDL_Surface* a = alone.backend.drawFrame(alone.engine);
  SDL_Surface* b = packed.backend.drawFrame(packed.engine);
  ASSERT_TRUE(a && b && a->w == b->w && a->h == b->h && a->format->format == b->format->format);
  ASSERT_GT(packed.backend.renderer().pictures().pages(), 0);
  EXPECT_EQ(alone.backend.renderer().pictures().pages(), 0);
  // Fewer runs of one texture: the point of the pages.
  EXPECT_LT(packed.backend.renderer().stats().geometryCalls, alone.backend.renderer().stats().geometryCalls);
  // Two steps of a channel: where a picture is see-through (the stand-in's rounded corners), the
  // software renderer's blending rounds a quad over a whole texture and one over a part of a page
  // differently. Reading another part of the page, or another picture, differs by far more.
  constexpr int kSteps = 2;
  int differing = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; ++x)
      if (std::abs(rowA[x] - rowB[x]) > kSteps && ++differing <= 5)
        ADD_FAILURE() << "pixel (" << x / 4 << ", " << y << ") channel " << x % 4 << ": " << int{rowA[x]}
                      << " alone, " << int{rowB[x]} << " in a page";
  }
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackedPictures,
    ::testing::Values(
        PackedCase{"Whole",
                   [](Scene& s) {
                     s.sprite("art/warm.svg", {0, 0, 0}, {1.5f, 1});
                   }},
        PackedCase{"NineSlicesStretched",
                   [](Scene& s) {
                     sliced(s, {0, 0}, {4, 1.2f});
                   }},
        PackedCase{"NineSlicesSquashed",
                   [](Scene& s) {
                     sliced(s, {0, -1}, {0.4f, 2.5f});
                   }},
        PackedCase{"Tiled",
                   [](Scene& s) {
                     SpriteRenderer& t = s.sprite("art/warm.svg", {0, 0, 0}, {0.7f, 0.7f});
                     t.drawMode = DrawMode::Tiled;
                     t.setDrawnSize({3.1f, 1.9f});
                   }},
        PackedCase{"Mirrored",
                   [](Scene& s) {
                     s.sprite("art/warm.svg", {-1, 0, 0}).flipX = true;
                     s.sprite("art/warm.svg", {1, 0, 0}).flipY = true;
                   }},
        PackedCase{"TurnedAndTinted",
                   [](Scene& s) {
                     SpriteRenderer& t = s.sprite("art/warm.svg", {0, 0, 0}, {1.3f, 1.3f});
                     t.gameObject().setLocalEulerAngles({0, 0, 30});
                     t.color = {0.5f, 1, 1, 0.8f};
                   }},
        PackedCase{"MissingPicture",
                   [](Scene& s) {
                     s.sprite("art/none.svg", {0, 0, 0});
                   }},
        PackedCase{"CanvasImage",
                   [](Scene& s) {
                     GameObject& o = s.engine.world().create("Icon", &s.canvas());
                     o.setLocalPosition({-100, 50, 0});
                     Image& i = o.add<Image>();
                     i.sprite.picture = "art/warm.svg";
                     i.size = {120, 90};
                   }},
        PackedCase{"OutlinedLabelBetweenPictures",
                   [](Scene& s) {
                     GameObject& canvas = s.canvas();
                     canvasImage(s, canvas, {-300, 100});
                     label(s, canvas, "12 / 30", {0, 100}, {1, 1, 1, 1}, 4);
                     canvasImage(s, canvas, {300, 100});
                   }},
        PackedCase{
            "TwoLabelsOfTwoColoursOnOnePage", [](Scene& s) {
              GameObject& canvas = s.canvas();
              canvasImage(s, canvas, {-300, -100});
              label(s, canvas, "Coins", {0, -60}, {1, 0.2f, 0.1f, 1});
              label(s, canvas, "Coins", {0, -160}, {0.1f, 0.3f, 1, 0.6f}, 3).outlineColor = {0, 0.6f, 0, 1};
            }}));

// A clock's label changes every second. Old texts give their page slots back, so however long it
// runs the labels hold no more than their budget of page room, the pages do not grow, and a slot
// taken by a later text shows that text alone, as a texture of its own would.
TEST(PackedLabels, AChangingLabelReusesSlotsAndNeverFillsThePages) {
  Scene alone, packed;
  Text* clocks[2] = {};
  for (Scene* scene : {&alone, &packed}) {
    writePictures(*scene);
    GameObject& canvas = scene->canvas();
    canvasImage(*scene, canvas, {-300, 0});
    clocks[scene == &packed] = &label(*scene, canvas, "", {0, 0}, {1, 1, 0.5f, 1}, 3);
    clocks[scene == &packed]->fontSize = 48;  // a raster size of its own: the request below is exact
  }
  Renderer& renderer = packed.backend.renderer();
  renderer.pictures().setPacking(true);
  renderer.texts().sharePages(renderer.pictures().sharedPages());
  alone.backend.renderer().pictures().setPacking(false);
  std::vector<PackedRect> rooms;
  bool reused = false;
  for (int second = 0; second < 90 && !reused; ++second) {
    clocks[1]->text = "0:" + std::to_string(100 + second);
    packed.draw();
    const TextTexture* shown = renderer.texts().get(TextRequest{clocks[1]->text, true, 48, 3, 400});
    ASSERT_NE(shown, nullptr);
    ASSERT_GT(shown->fillRoom.w, 0) << "the label went into a texture of its own";
    for (const PackedRect& r : rooms)
      reused = reused || (r.x == shown->fillRoom.x && r.y == shown->fillRoom.y);
    rooms.push_back(shown->fillRoom);
    EXPECT_LE(renderer.texts().pagedLabelBytes(), TextCache::kPagedLabelBudgetBytes);
    EXPECT_EQ(renderer.pictures().pages(), 1);
  }
  ASSERT_TRUE(reused) << "no slot was taken twice in " << rooms.size() << " texts";
  clocks[0]->text = clocks[1]->text;
  SDL_Surface* a = alone.backend.drawFrame(alone.engine);
  SDL_Surface* b = packed.backend.drawFrame(packed.engine);
  ASSERT_TRUE(a && b && a->h == b->h && a->pitch == b->pitch);
  int differing = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w * 4; ++x)
      differing += std::abs(static_cast<const Uint8*>(a->pixels)[y * a->pitch + x] -
                            static_cast<const Uint8*>(b->pixels)[y * b->pitch + x]) > 2;
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace engine
