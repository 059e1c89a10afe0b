// The busiest frame (see busy_frame_bench.cpp) drawn into a real window through the window's
// own renderer (OpenGL when there is one; under Xvfb that is llvmpipe), our Renderer against a
// bare SDL loop of the same pictures, both in one run. The bare loop is read twice: with a texture
// of its own per picture, as a plain SDL program keeps them (the yardstick, `ratio`), and copying
// from the renderer's own textures with source rectangles (`ratio_same_textures`), which shows
// what of the difference is the renderer's way of keeping textures and what its frame building. What is timed
// is the work on the calling thread: building and sending the frame (draw, then SDL_RenderFlush), in CPU
// time, so the GPU or llvmpipe's own threads are left out and both sides pay the same present afterwards.
// Without a display the benchmark says so and skips.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <memory>
#include <string>

#include "busy_scene.h"
#include "platform/render/letterbox.h"
#include "platform/render/renderer.h"

namespace {

using namespace engine;

double threadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// A visible window of the logical size with the renderer SDL picks first, no vsync.
class BenchWindow {
 public:
  BenchWindow(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error_ = SDL_GetError();
      return;
    }
    window_ = SDL_CreateWindow("icecream bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                               height, SDL_WINDOW_SHOWN);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) error_ = SDL_GetError();
  }
  ~BenchWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  const std::string& error() const { return error_; }
  std::string driver() const {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) return info.name;
    return "none";
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string error_;
};

// Argument: 1 for the station, 0 for the customer area.
void BM_BusiestFrameInAWindow(benchmark::State& state) {
  bench::GameBenchSession game(bench::kBusyLevel);
  if (!game.ok() || !bench::setUpBusyScene(game, state.range(0) != 0)) {
    state.SkipWithError("the crowded scene could not be set up");
    return;
  }
  const Screen& screen = game.engine().screen();
  BenchWindow window(screen.width, screen.height);
  if (!window.renderer()) {
    state.SkipWithError(("no window renderer (" + window.error() + "); run under xvfb-run").c_str());
    return;
  }
  Renderer renderer(window.renderer(), game.assets());
  const Letterbox box = Letterbox::identity(screen);
  renderer.draw(game.engine(), box);  // rasters made once, as in play
  bench::BareFrame bare(game.engine(), renderer, game.assets());
  bench::BareFrame bareShared(game.engine(), renderer, game.assets(), bench::BareTextures::Renderers);
  SDL_RenderPresent(window.renderer());
  // Each side's time is also split at the flush: before it, the frame is built and queued (the
  // scene walk, caches and meshes on our side); in the flush, SDL's backend and the driver send it.
  double ours = 0, plain = 0, oursQueued = 0, plainQueued = 0, shared = 0, sharedQueue = 0;
  const long rememberedBefore = renderer.pictures().rememberedRequests();
  for (auto _ : state) {
    double t0 = threadCpuMicros();
    renderer.draw(game.engine(), box);
    double queued = threadCpuMicros();
    SDL_RenderFlush(window.renderer());
    double t1 = threadCpuMicros();
    SDL_RenderPresent(window.renderer());
    double t2 = threadCpuMicros();
    bare.draw();
    double bareQueued = threadCpuMicros();
    SDL_RenderFlush(window.renderer());
    double t3 = threadCpuMicros();
    SDL_RenderPresent(window.renderer());
    double t4 = threadCpuMicros();
    bareShared.draw();
    double sharedQueued = threadCpuMicros();
    SDL_RenderFlush(window.renderer());
    double t5 = threadCpuMicros();
    SDL_RenderPresent(window.renderer());
    ours += t1 - t0;
    shared += t5 - t4;
    plain += t3 - t2;
    oursQueued += queued - t0;
    plainQueued += bareQueued - t2;
    sharedQueue += sharedQueued - t4;
  }
  double frames = static_cast<double>(state.iterations());
  state.counters["renderer_cpu_us"] = ours / frames;
  state.counters["bare_sdl_cpu_us"] = plain / frames;
  state.counters["renderer_queue_us"] = oursQueued / frames;
  state.counters["bare_queue_us"] = plainQueued / frames;
  state.counters["ratio"] = plain > 0 ? ours / plain : 0;
  state.counters["bare_same_textures_cpu_us"] = shared / frames;
  state.counters["ratio_same_textures"] = shared > 0 ? ours / shared : 0;
  // With the same textures the two command streams can be compared flush for flush.
  state.counters["bare_same_textures_queue_us"] = sharedQueue / frames;
  state.counters["renderer_flush_us"] = (ours - oursQueued) / frames;
  state.counters["bare_same_textures_flush_us"] = (shared - sharedQueue) / frames;
  state.counters["geometry_calls"] = renderer.stats().geometryCalls;
  state.counters["pages"] = renderer.pictures().pages();
  state.counters["paged_label_kb"] = static_cast<double>(renderer.texts().pagedLabelBytes()) / 1024;
  state.counters["remembered_textures"] =
      static_cast<double>(renderer.pictures().rememberedRequests() - rememberedBefore) / frames;
  state.SetLabel(window.driver());
}

}  // namespace

BENCHMARK(BM_BusiestFrameInAWindow)->ArgName("station")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
