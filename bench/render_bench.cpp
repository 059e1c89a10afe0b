// What a frame of drawing costs through our Renderer, against a bare SDL2 loop that draws the
// same textures at the same places with SDL_RenderCopyEx, both into the headless software
// surface. The ratio is what the scene graph, sorting, culling, nine-slice meshes and the
// caches cost on top of SDL itself. Also: what a text label costs when its words change.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_loader.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/picture_cache.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_cache.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace {

using namespace engine;

constexpr int kLabels = 30;
constexpr float kPixelsPerUnit = 100;  // the camera below: 8 units high on 800 px
constexpr float kLabelFont = 28;       // the smallest text the game uses
constexpr Vec2 kLabelBox{300, 40};

// Rounded, outlined pictures in a few colours: alpha edges like the game's art.
std::string blobSvg(const std::string& fill) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
         "<rect x=\"4\" y=\"4\" width=\"92\" height=\"92\" rx=\"24\" fill=\"" +
         fill +
         "\" stroke=\"#4a2c2a\" stroke-width=\"4\"/>"
         "<circle cx=\"32\" cy=\"30\" r=\"10\" fill=\"#ffffff\" fill-opacity=\"0.6\"/></svg>";
}

// One sprite as both loops draw it: where, how big, how turned.
struct Placed {
  std::string picture;
  Vec2 centre;  // world units
  Vec2 size;    // world units
  float degrees;
  bool flipX;
};

struct LabelPlaced {
  std::string text;
  Vec2 centre;  // canvas pixels, origin at the canvas centre
};

class BenchScene {
 public:
  explicit BenchScene(int sprites) : assets_(quiet(engine_.log()), {folder()}), backend_(engine_, assets_) {
    const char* fills[] = {"#fff1c1", "#ff9fb7", "#8a5a3c", "#a8ecc8", "#9db7ff", "#ffc75a"};
    for (int i = 0; i < 6; ++i) write("art/blob" + std::to_string(i) + ".svg", blobSvg(fills[i]));

    GameObject& cameraObject = engine_.world().create("Main Camera");
    cameraObject.setTag("MainCamera");
    Camera& camera = cameraObject.add<Camera>();
    camera.orthographicSize = 4;

    // A fixed pseudo-random layout across the view: sizes of 30 to 150 px, a third turned,
    // a quarter mirrored, several sorting orders.
    uint32_t seed = 12345;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < sprites; ++i) {
      Placed p{"art/blob" + std::to_string(i % 6) + ".svg",
               {next() * 11 - 5.5f, next() * 7 - 3.5f},
               {0.3f + next() * 1.2f, 0.3f + next() * 1.2f},
               i % 3 == 0 ? next() * 360 : 0,
               i % 4 == 0};
      placed_.push_back(p);
      GameObject& o = engine_.world().create("Sprite " + std::to_string(i));
      o.setLocalPosition({p.centre.x, p.centre.y, 0});
      o.setLocalEulerAngles({0, 0, p.degrees});
      auto& r = o.add<SpriteRenderer>();
      r.sprite.picture = p.picture;
      r.sprite.size = p.size;
      r.flipX = p.flipX;
      r.sortingOrder = i % 4;
    }

    GameObject& canvasObject = engine_.world().create("Canvas");
    auto& canvas = canvasObject.add<Canvas>();
    canvas.camera = &camera;
    canvasObject.setLocalPosition({0, 0, -1});
    canvasObject.setLocalScale({1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1});
    for (int i = 0; i < kLabels; ++i) {
      LabelPlaced l{"Label " + std::to_string(i) + ": 12 coins",
                    {-450 + static_cast<float>(i % 3) * 450, 350 - static_cast<float>(i / 3) * 75}};
      labels_.push_back(l);
      GameObject& o = engine_.world().create("Label", &canvasObject);
      o.setLocalPosition({l.centre.x, l.centre.y, 0});
      auto& t = o.add<Text>();
      t.text = l.text;
      t.fontSize = kLabelFont;
      t.size = kLabelBox;
      labelComponents_.push_back(&t);
    }
  }
  ~BenchScene() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  BenchScene(const BenchScene&) = delete;
  BenchScene& operator=(const BenchScene&) = delete;

  Renderer& renderer() { return backend_.renderer(); }
  void drawWithRenderer() { renderer().draw(engine_, Letterbox::identity(engine_.screen())); }

  // The same pictures fetched once from the renderer's own caches, at the size it draws them,
  // so both loops copy identical textures.
  void prepareBareLoop() {
    drawWithRenderer();
    for (const Placed& p : placed_) {
      Vec2 px = p.size * kPixelsPerUnit;
      bare_.push_back({renderer().pictures().get(p.picture, px).texture,
                       SDL_FRect{600 + p.centre.x * kPixelsPerUnit - px.x / 2,
                                 400 - p.centre.y * kPixelsPerUnit - px.y / 2, px.x, px.y},
                       -p.degrees, p.flipX});
    }
    for (const LabelPlaced& l : labels_) {
      TextRequest request;
      request.text = l.text;
      request.pixelSize = TextCache::rasterFontSize(kLabelFont);
      request.wrapWidth = static_cast<int>(kLabelBox.x);
      const TextTexture* t = renderer().texts().get(request);
      if (!t) continue;
      float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
      bareLabels_.push_back(
          {t->fill, SDL_FRect{600 + l.centre.x - w / 2, 400 - l.centre.y - h / 2, w, h}, 0, false});
    }
  }

  void drawBare() {
    SDL_Renderer* r = renderer().target();
    SDL_SetRenderDrawColor(r, 191, 232, 255, 255);
    SDL_RenderClear(r);
    for (const BareSprite& s : bare_)
      SDL_RenderCopyExF(r, s.texture, nullptr, &s.at, s.degrees, nullptr,
                        s.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    for (const BareSprite& s : bareLabels_) SDL_RenderCopyF(r, s.texture, nullptr, &s.at);
  }

  Text& label(int i) { return *labelComponents_[static_cast<size_t>(i)]; }
  Engine& engine() { return engine_; }

 private:
  struct BareSprite {
    SDL_Texture* texture;
    SDL_FRect at;
    double degrees;
    bool flip;
  };
  static Log& quiet(Log& log) {
    log.setStderrEnabled(false);
    return log;
  }
  std::string folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "icecream-render-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    return folder_;
  }
  void write(const std::string& relative, const std::string& contents) {
    std::filesystem::path file = std::filesystem::path(folder_) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
  }

  std::string folder_;
  Engine engine_;
  AssetLoader assets_;
  HeadlessBackend backend_;
  std::vector<Placed> placed_;
  std::vector<LabelPlaced> labels_;
  std::vector<Text*> labelComponents_;
  std::vector<BareSprite> bare_, bareLabels_;
};

// Both loops in turn, frame by frame, so they see the same machine load: the ratio of one run.
void BM_FrameRatioRendererToBareSdl(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  BenchScene scene(static_cast<int>(state.range(0)));
  scene.prepareBareLoop();
  scene.drawBare();
  double ours = 0, bare = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    scene.drawWithRenderer();
    auto t1 = Clock::now();
    scene.drawBare();
    auto t2 = Clock::now();
    ours += std::chrono::duration<double, std::micro>(t1 - t0).count();
    bare += std::chrono::duration<double, std::micro>(t2 - t1).count();
  }
  double frames = static_cast<double>(state.iterations());
  state.counters["renderer_us"] = ours / frames;
  state.counters["bare_sdl_us"] = bare / frames;
  state.counters["ratio"] = bare > 0 ? ours / bare : 0;
}

// A clock label set every frame, as the game does. Argument 0: the words never change (a paused
// clock); 1: whole seconds, so the words change every 60th frame; 2: hundredths, new words every
// frame. A changed text costs one render and upload; an unchanged one a cache lookup.
void BM_LabelUpdate(benchmark::State& state) {
  const int64_t mode = state.range(0);
  BenchScene scene(0);
  for (int i = 1; i < kLabels; ++i) scene.label(i).text.clear();
  Text& clock = scene.label(0);
  clock.fontSize = 48;
  clock.outlineWidth = 3;  // the clock sits on a picture: white with a dark outline
  auto timeText = [mode](int frame) {
    int hundredths = mode == 0 ? 0 : mode == 1 ? frame / 60 * 100 : frame * 100 / 60;
    int seconds = 90 - hundredths / 100 % 90;
    std::string text =
        std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
    return mode == 2 ? text + "." + std::to_string(hundredths % 100 / 10) + std::to_string(hundredths % 10)
                     : text;
  };
  int frame = 0;
  clock.text = timeText(frame);
  scene.drawWithRenderer();
  int rendersBefore = scene.renderer().texts().renders();
  for (auto _ : state) {
    clock.text = timeText(++frame);
    scene.drawWithRenderer();
  }
  state.counters["renders_per_frame"] =
      static_cast<double>(scene.renderer().texts().renders() - rendersBefore) /
      static_cast<double>(state.iterations());
  state.counters["cached_labels"] = static_cast<double>(scene.renderer().texts().labelCount());
}

// The same three cases without the frame around them: only the label cache.
void BM_LabelCacheGet(benchmark::State& state) {
  const int64_t mode = state.range(0);
  BenchScene scene(0);
  TextRequest request;
  request.pixelSize = 48;
  request.outline = 3;
  request.wrapWidth = 300;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    int changes = mode == 0 ? 0 : mode == 1 ? frame / 60 : frame;
    request.text = "1:" + std::to_string(10 + changes % 50) + "." + std::to_string(10 + changes / 50 % 90);
    benchmark::DoNotOptimize(scene.renderer().texts().get(request));
  }
}

}  // namespace

// The argument is the number of sprites; 30 labels are drawn on top in every case.
BENCHMARK(BM_FrameRatioRendererToBareSdl)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelUpdate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelCacheGet)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
