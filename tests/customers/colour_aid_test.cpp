// The colour-blind aid, seen as players with each kind of dichromacy see it: pictures of the
// order bubble, the order card and the cream station's tubs are taken through the game's own
// renderer, their colours simulated for protanopia, deuteranopia and tritanopia (the matrices of
// Machado, Oliveira and Fernandes 2009 at full severity, on linear RGB), and every pair of the
// six creams must stay apart: by colour, a CIELAB difference of at least kColourApart, or by
// pattern, at least kPatternApart of the mark's pixels differing in lightness by kInkContrast.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "customers/colour_aid_mark.h"
#include "customers/order_kinds.h"
#include "platform/assets/asset_loader.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings_store.h"
#include "preparation/station_test_scene.h"
#include "state/settings_keys.h"
#include "support/temp_folder.h"

namespace game::testing {
namespace {

constexpr double kColourApart = 20;  // CIELAB units: two clearly different colours at a glance
constexpr double kPatternApart = 0.12;
constexpr double kInkContrast = 40;  // L* units: dark ink against the white badge

using Matrix = std::array<std::array<double, 3>, 3>;
struct Vision {
  const char* name;
  Matrix m;
};
const Vision kVisions[] = {
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

struct Lab {
  double L, a, b;
};

double toLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A pixel as the vision sees it, in CIELAB (D65).
Lab seen(const Uint8* rgb, const Matrix& m) {
  double lin[3] = {toLinear(rgb[0] / 255.0), toLinear(rgb[1] / 255.0), toLinear(rgb[2] / 255.0)};
  double s[3];
  for (int i = 0; i < 3; ++i)
    s[i] = std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
  double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
  double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
  double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// A rectangle of a screenshot, in logical pixels.
struct Area {
  int x, y, w, h;
};

class Shot {
 public:
  explicit Shot(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded) surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  ~Shot() { SDL_FreeSurface(surface_); }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  bool ok() const { return surface_ != nullptr; }
  const Uint8* at(int x, int y) const {
    x = std::clamp(x, 0, surface_->w - 1);
    y = std::clamp(y, 0, surface_->h - 1);
    return static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// One cream as a picture shows it: the mean colour of the picture and its mark's lightness.
struct Seen {
  Lab mean{};
  std::vector<double> markLightness;
};

Seen look(const Shot& shot, Area picture, Area mark, const Matrix& m) {
  Seen s;
  double L = 0, a = 0, b = 0;
  for (int y = picture.y; y < picture.y + picture.h; ++y)
    for (int x = picture.x; x < picture.x + picture.w; ++x) {
      Lab p = seen(shot.at(x, y), m);
      L += p.L, a += p.a, b += p.b;
    }
  double n = static_cast<double>(picture.w * picture.h);
  s.mean = {L / n, a / n, b / n};
  for (int y = mark.y; y < mark.y + mark.h; ++y)
    for (int x = mark.x; x < mark.x + mark.w; ++x) s.markLightness.push_back(seen(shot.at(x, y), m).L);
  return s;
}

double colourApart(const Seen& p, const Seen& q) {
  return std::hypot(p.mean.L - q.mean.L, p.mean.a - q.mean.a, p.mean.b - q.mean.b);
}

double patternApart(const Seen& p, const Seen& q) {
  int differing = 0;
  for (size_t i = 0; i < p.markLightness.size(); ++i)
    differing += std::fabs(p.markLightness[i] - q.markLightness[i]) > kInkContrast ? 1 : 0;
  return p.markLightness.empty() ? 0 : differing / static_cast<double>(p.markLightness.size());
}

Area around(engine::Vec2 centre, engine::Vec2 size) {
  return {static_cast<int>(centre.x - size.x / 2), static_cast<int>(centre.y - size.y / 2),
          static_cast<int>(size.x), static_cast<int>(size.y)};
}

class ColourAidTest : public StationSceneTest {
 protected:
  ColourAidTest() : assets(engine.log(), {ICECREAM_SOURCE_ASSETS}), backend(engine, assets) {}

  // Pictures of one place (the bubble, the card, a tub) for each cream, taken with the aid on
  // or off. `show` puts the cream on screen; `where` says where the picture and its mark are.
  std::vector<std::unique_ptr<Shot>> shots(bool aid, const std::function<void(int)>& show) {
    engine.settings().setInt(kColourAidKey, aid ? 1 : 0);
    std::vector<std::unique_ptr<Shot>> out;
    for (int cream = 1; cream <= 6; ++cream) {
      show(cream);
      step();  // the marks follow the picture
      std::string path = folder.path() + "/shot" + std::to_string(cream) + ".png";
      EXPECT_TRUE(backend.screenshot(engine, path));
      out.push_back(std::make_unique<Shot>(path));
      EXPECT_TRUE(out.back()->ok()) << path;
    }
    return out;
  }

  // Every pair of creams, for every vision: the pairs that are not apart (empty when all are),
  // and, in `closeByColour`, how many pairs only the pattern tells apart.
  std::string pairsNotApart(const std::vector<std::unique_ptr<Shot>>& pictures, Area picture, Area mark,
                            int* closeByColour = nullptr) {
    std::ostringstream failures;
    int close = 0;
    for (const Vision& vision : kVisions) {
      std::vector<Seen> seenCreams;
      for (const auto& shot : pictures) seenCreams.push_back(look(*shot, picture, mark, vision.m));
      for (int p = 0; p < 6; ++p)
        for (int q = p + 1; q < 6; ++q) {
          double colour = colourApart(seenCreams[p], seenCreams[q]);
          double pattern = patternApart(seenCreams[p], seenCreams[q]);
          if (colour < kColourApart) ++close;
          if (colour < kColourApart && pattern < kPatternApart)
            failures << vision.name << ": " << kCreamNames[p + 1] << " / " << kCreamNames[q + 1] << " colour "
                     << colour << ", pattern " << pattern << "\n";
        }
    }
    if (closeByColour) *closeByColour = close;
    return failures.str();
  }

  engine::Vec2 screenOf(engine::GameObject& object) {
    std::optional<engine::Vec2> at = engine.ui().screenPointOf(object);
    EXPECT_TRUE(at.has_value()) << object.name();
    return at.value_or(engine::Vec2{});
  }

  TempFolder folder;
  engine::AssetLoader assets;
  engine::HeadlessBackend backend;
};

TEST(ColourAidMarks, FollowTheCreamOfAnyCreamPictureAndNothingElse) {
  struct Case {
    const char* picture;
    int cream;
  };
  const Case cases[] = {{"art/tub_mint.svg", 4},
                        {"art/card_cream_vanilla.svg", 1},
                        {"art/cream_cone_chocolate.svg", 3},  // the cream, not the chocolate cone
                        {"art/cream_cup_small_mango.svg", 6},
                        {"art/cream_cone_blueberry_2.svg", 5},  // a stage of the swirl
                        {"art/bowl_layer_strawberry.svg", 2},
                        {"art/cone_chocolate_back.svg", 0},
                        {"art/topping_strawberry.svg", 0},
                        {"art/card_topping_mint_leaf.svg", 0},
                        {"art/tub_rhubarb.svg", 0},
                        {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(creamShownBy(c.picture), c.cream) << c.picture;
  EXPECT_EQ(colourAidMarkPicture(4), "art/aid_mark_mint.svg");
  EXPECT_EQ(colourAidMarkPicture(0), "");
}

// A mark keeps whether the aid is on while the settings do not change; every way the switch or
// the picture can change must show in the next frame.
TEST(ColourAidMarks, FollowTheSwitchHoweverItIsThrownAndThePictureAsItChanges) {
  engine::Engine engine;
  engine.log().setStderrEnabled(false);
  engine::GameObject& tub = engine.world().create("Tub");
  auto& picture = tub.add<engine::SpriteRenderer>();
  picture.sprite.picture = "art/tub_mint.svg";
  engine::GameObject& badge = engine.world().create("Mark", &tub);
  auto& shown = badge.add<engine::SpriteRenderer>();
  tub.add<ColourAidMark>().mark = &badge;
  engine.step(1 / 60.f);
  std::optional<engine::SettingsStore::Batch> batch;
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* mark;  // null: hidden
  };
  const std::vector<Case> cases = {
      {"off at first", [] {}, nullptr},
      {"switched on", [&] { engine.settings().setInt(kColourAidKey, 1); }, "art/aid_mark_mint.svg"},
      {"another setting", [&] { engine.settings().setInt(kReducedMotionKey, 1); }, "art/aid_mark_mint.svg"},
      {"switched off", [&] { engine.settings().setInt(kColourAidKey, 0); }, nullptr},
      {"on inside an open batch",
       [&] {
         batch.emplace(engine.settings());
         engine.settings().setInt(kColourAidKey, 1);
       },
       "art/aid_mark_mint.svg"},
      {"off as the batch closes",
       [&] {
         engine.settings().setInt(kColourAidKey, 0);
         batch.reset();
       },
       nullptr},
      {"on again", [&] { engine.settings().setInt(kColourAidKey, 1); }, "art/aid_mark_mint.svg"},
      {"no cream shown", [&] { picture.sprite.picture = "art/topping_strawberry.svg"; }, nullptr},
      {"another cream", [&] { picture.sprite.picture = "art/tub_strawberry.svg"; },
       "art/aid_mark_strawberry.svg"},
      {"switched off and on in one frame",
       [&] {
         engine.settings().setInt(kColourAidKey, 0);
         engine.settings().setInt(kColourAidKey, 1);
       },
       "art/aid_mark_strawberry.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    engine.step(1 / 60.f);
    EXPECT_EQ(badge.activeSelf(), c.mark != nullptr);
    if (c.mark) {
      EXPECT_EQ(shown.sprite.picture, c.mark);
    }
  }
}

TEST_F(ColourAidTest, EveryPairOfCreamsStaysApartInEveryColourVisionOnBubbleCardAndTubs) {
  ASSERT_TRUE(backend.ok()) << backend.error();
  build(3);
  takeOrder({1, 2, 1, 1});
  runFor(1.2f);  // the cream machine is in place

  // The order card at the station.
  engine::GameObject& cardCream = object("OrderedCream");
  auto showOnCard = [&](int cream) {
    cardCream.get<engine::Image>()->sprite.picture = order_art::creamCard(cream);
  };
  Area card = around(screenOf(cardCream), {72, 72});
  Area cardMark = around(screenOf(cardCream) + engine::Vec2{24, 22}, {36, 36});

  // The customer's bubble, seen from the station.
  engine::GameObject* bubbleCream = nullptr;
  for (engine::GameObject* o : engine.world().allObjects())
    if (o->name() == "Cream" && o->activeInHierarchy() && o->get<engine::SpriteRenderer>() &&
        !o->get<engine::SpriteRenderer>()->sprite.empty())
      bubbleCream = o;
  ASSERT_NE(bubbleCream, nullptr);
  auto showInBubble = [&](int cream) {
    bubbleCream->get<engine::SpriteRenderer>()->sprite.picture = order_art::cream(1, cream);
  };
  engine::Camera* camera = engine.mainCamera();
  ASSERT_NE(camera, nullptr);
  engine::Vec3 bubbleAt = camera->worldToScreen(bubbleCream->position());
  engine::Vec3 markAt = camera->worldToScreen(bubbleCream->child(0)->position());
  Area bubble = around({bubbleAt.x, bubbleAt.y}, {30, 30});
  Area bubbleMark = around({markAt.x, markAt.y}, {16, 16});

  for (bool aid : {false, true}) {
    SCOPED_TRACE(aid ? "aid on" : "aid off");
    int close = 0;
    std::string onCard = pairsNotApart(shots(aid, showOnCard), card, cardMark, &close);
    std::string inBubble = pairsNotApart(shots(aid, showInBubble), bubble, bubbleMark);
    if (aid) {
      EXPECT_EQ(onCard, "") << "on the order card";
      EXPECT_EQ(inBubble, "") << "in the bubble";
    } else {
      // Without the aid some creams are told apart by colour alone, too little for some eyes;
      // this is what the aid is for (and shows that the measure can fail).
      EXPECT_GT(close, 0);
      EXPECT_NE(onCard + inBubble, "");
    }
  }

  // The six tubs of the cream machine side by side: each tub against each other tub.
  engine.settings().setInt(kColourAidKey, 1);
  step();
  std::string path = folder.path() + "/tubs.png";
  ASSERT_TRUE(backend.screenshot(engine, path));
  Shot tubs(path);
  ASSERT_TRUE(tubs.ok());
  engine::GameObject& machine = *cream().CreamMachine.get();
  for (const Vision& vision : kVisions) {
    std::vector<Seen> seenTubs;
    for (int k = 0; k < 6; ++k) {
      engine::Vec2 at = screenOf(*machine.child(k));
      seenTubs.push_back(
          look(tubs, around(at, {60, 60}), around(at + engine::Vec2{24, 20}, {36, 36}), vision.m));
    }
    for (int p = 0; p < 6; ++p)
      for (int q = p + 1; q < 6; ++q)
        EXPECT_TRUE(colourApart(seenTubs[p], seenTubs[q]) >= kColourApart ||
                    patternApart(seenTubs[p], seenTubs[q]) >= kPatternApart)
            << vision.name << ": tubs " << kCreamNames[p + 1] << " / " << kCreamNames[q + 1];
  }
}

}  // namespace
}  // namespace game::testing
