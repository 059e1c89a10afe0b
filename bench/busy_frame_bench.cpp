// The game's most crowded frame: every seat taken, an order taken so the cream station is
// active, and every particle emitter of the scene playing. Its cost through our Renderer into the
// headless software surface, against a bare SDL2 loop that copies the same textures to the same
// places with SDL_RenderCopyExF (no scene walk, sorting, culling, meshes or slicing), both in
// one run so the ratio holds on a loaded machine. The engine step at that moment is measured
// too, so step + draw is the whole frame. The customer area seen from its own camera, with the
// same crowd and particles, is the second case.
#include <benchmark/benchmark.h>

#include <chrono>

#include "busy_scene.h"
#include "platform/particles/particle_systems.h"
#include "platform/render/renderer.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using bench::BareFrame;
using bench::kBusyLevel;

// Argument: 1 for the station, 0 for the customer area.
void BM_BusiestFrameRendererToBareSdl(benchmark::State& state) {
  bench::GameBenchSession game(kBusyLevel);
  if (!game.ok() || !bench::setUpBusyScene(game, state.range(0) != 0)) {
    state.SkipWithError("the crowded scene could not be set up");
    return;
  }
  Renderer& renderer = game.backend().renderer();
  game.backend().drawFrame(game.engine());  // rasters made once, as in play
  BareFrame bare(game.engine(), renderer, game.assets());
  bare.draw();
  double ours = 0, plain = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    game.backend().drawFrame(game.engine());
    auto t1 = Clock::now();
    bare.draw();
    auto t2 = Clock::now();
    ours += std::chrono::duration<double, std::micro>(t1 - t0).count();
    plain += std::chrono::duration<double, std::micro>(t2 - t1).count();
  }
  game.backend().drawFrame(game.engine());
  const RenderStats& stats = renderer.stats();
  double frames = static_cast<double>(state.iterations());
  state.counters["renderer_us"] = ours / frames;
  state.counters["bare_sdl_us"] = plain / frames;
  state.counters["ratio"] = plain > 0 ? ours / plain : 0;
  state.counters["drawn"] = stats.sprites + stats.images + stats.texts;
  state.counters["bare_items"] = bare.size();
  state.counters["overdraw"] = bare.overdraw();
  state.counters["particles"] = game.engine().particles().particleCount();
}

// The engine step (input, physics, behaviours, tweens, animation, particles) at the same moment,
// without drawing. The scene moves on, so this is a few seconds of the crowded level.
void BM_BusiestFrameStep(benchmark::State& state) {
  bench::GameBenchSession game(kBusyLevel);
  if (!game.ok() || !bench::setUpBusyScene(game, state.range(0) != 0)) {
    state.SkipWithError("the crowded scene could not be set up");
    return;
  }
  for (auto _ : state) game.frame(false);
  state.counters["objects"] = static_cast<double>(game.engine().world().allObjects().size());
}

}  // namespace

BENCHMARK(BM_BusiestFrameRendererToBareSdl)
    ->ArgName("station")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusiestFrameStep)
    ->ArgName("station")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(180)
    ->Unit(benchmark::kMicrosecond);
