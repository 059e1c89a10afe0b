// The engine's own cost of one frame with many objects: per-frame hooks, delayed calls, tweens
// and the end-of-frame flush, without drawing. The game's busiest scene holds a few hundred
// objects, so the larger counts show the headroom.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/tween/tweens.h"

namespace {

// A behaviour that does a little work every frame and keeps a delayed call going, like the
// game's countdown bars and spawners do.
struct Ticker : engine::Cloneable<Ticker, engine::Behaviour> {
  float total = 0;
  void onUpdate() override { total += engine().clock().deltaTime(); }
  void tick() { invoke("tick", 0.5f); }
  const engine::MethodTable& methods() const override {
    static const engine::MethodTable table = engine::MethodTable().add("tick", &Ticker::tick);
    return table;
  }
};

void BM_EngineFrameWithObjects(benchmark::State& state) {
  engine::Engine e;
  e.log().setStderrEnabled(false);
  const int count = static_cast<int>(state.range(0));
  engine::GameObject& root = e.world().create("root");
  for (int i = 0; i < count; ++i) {
    engine::GameObject& o = e.world().create("thing");
    o.setParent(&root, false);
    auto& ticker = o.add<Ticker>();
    ticker.tick();
    // Half of them bob forever, as the game's hints and buttons do.
    if (i % 2 == 0) e.tweens().localMoveY(o, 1, 0.8f).setLoops(-1, engine::LoopType::Yoyo);
  }
  e.step(1.0f / 60);  // created hooks and first frames out of the way
  e.step(1.0f / 60);
  for (auto _ : state) e.step(1.0f / 60);
  state.counters["objects"] = count;
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_EngineFrameWithObjects)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
