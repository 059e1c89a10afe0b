#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/render/screen.h"
#include "platform/storage/settings_format.h"
#include "platform/time/clock.h"

namespace engine {

class Scheduler;
class Tweens;
class PointerDispatch;
class UiSystem;
class CanvasPainter;
class Physics;
class AnimationSystem;
class ParticleSystems;
class AssetLoader;
class Audio;
class Ads;
class AppServices;
class SettingsStore;
class FileStore;
class Camera;
class Renderer;
struct Affine2;
struct WorldQuad;

// The steps of one frame, in the order they run. This enum and Engine::step are the one place
// where the order is written down; tests observe it through setPhaseObserver.
enum class FramePhase {
  Input,       // latch the pointer and keys fed since the last frame
  Physics,     // fixed physics steps by scaled time, then contact and trigger callbacks
  Pointer,     // pointer events on colliders and UI buttons
  FirstFrame,  // first-frame hooks of behaviours created before this frame
  Update,      // per-frame hooks
  Scheduled,   // due delayed calls and timed routines
  Tweens,      // tweens
  Animation,   // animation controllers and their events
  Particles,   // particle emitters
  EndOfFrame,  // destructions, then a pending scene load
};

struct EngineSetup {
  // Folder of the settings store; empty keeps settings in memory only (tests).
  std::string dataFolder;
  uint64_t seed = 0x1ce0c7ea3ull;
  Screen screen;
  // The word the settings file starts with (settings_format.h): the app's own, so stored files
  // are recognised as its own.
  std::string settingsFormat{kDefaultSettingsFormat};
  // Where the settings store writes: the app passes its own (files on disk, the browser's
  // store); tests put a stand-in here to watch or cut each write. When empty: memory without a
  // dataFolder, files on disk with one.
  std::shared_ptr<FileStore> files;
};

// The engine: the world of objects and every system the game calls, stepped one frame at a
// time by a backend. Nothing here blocks or sleeps; the backend decides when to step and draw.
class Engine {
 public:
  explicit Engine(EngineSetup setup = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame of `unscaledDelta` seconds (before the time scale).
  void step(float unscaledDelta);

  World& world() { return world_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  Input& input() { return input_; }
  Screen& screen() { return screen_; }
  Scheduler& scheduler() { return *scheduler_; }
  Tweens& tweens() { return *tweens_; }
  UiSystem& ui() { return *ui_; }
  CanvasPainter& canvasPainter() { return *canvasPainter_; }
  Physics& physics() { return *physics_; }
  AnimationSystem& animation() { return *animation_; }
  ParticleSystems& particles() { return *particles_; }
  // Where the engine's files are read from: the folder beside the executable to begin with; a
  // game gives it its own roots and typeface. Audio reads its clips through it.
  AssetLoader& assets() { return *assets_; }
  Audio& audio() { return *audio_; }
  Ads& ads() { return *ads_; }
  AppServices& app() { return *app_; }
  SettingsStore& settings() { return *settings_; }

  // The active camera on an active object tagged "MainCamera" (the first one found).
  Camera* mainCamera();

  // What the engine's own systems draw through the renderer, which knows none of them: the
  // particles' world quads (every camera sees them), and the canvases tied to `camera` (null: to
  // no camera), drawn after that camera's world.
  void appendSystemQuads(std::vector<WorldQuad>& out) const;
  void drawCanvases(Renderer& renderer, const Camera* camera, const Affine2& worldToOutput);

  // Backends plug in their own services.
  void setAudio(std::unique_ptr<Audio> audio);
  void setApp(std::unique_ptr<AppServices> app);
  void setAds(std::unique_ptr<Ads> ads);

  // State a layer above the engine keeps for the length of a run: one object per type, made on
  // first use and freed with the engine after its objects. Two engines in one process (tests, a
  // benchmark beside a game) never share it, and a new engine starts from fresh state.
  template <class T>
  T& context() {
    auto& slot = contexts_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<ContextOf<T>>();
    return static_cast<ContextOf<T>&>(*slot).value;
  }

  void setPhaseObserver(std::function<void(FramePhase)> observer) { phaseObserver_ = std::move(observer); }

 private:
  struct AnyContext {
    virtual ~AnyContext() = default;
  };
  template <class T>
  struct ContextOf : AnyContext {
    T value{};
  };

  void enter(FramePhase phase) {
    if (phaseObserver_) phaseObserver_(phase);
  }
  void runFirstFrameHooks();
  void runUpdateHooks();

  Log log_;
  std::unique_ptr<AssetLoader> assets_;
  // Declared before the world, so it outlives the objects whose hooks may still reach it.
  std::unordered_map<std::type_index, std::unique_ptr<AnyContext>> contexts_;
  Clock clock_;
  Random random_;
  Input input_;
  Screen screen_;
  World world_;
  std::shared_ptr<FileStore> files_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<CanvasPainter> canvasPainter_;
  std::unique_ptr<PointerDispatch> pointer_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<AnimationSystem> animation_;
  std::unique_ptr<ParticleSystems> particles_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<AppServices> app_;
  std::function<void(FramePhase)> phaseObserver_;
  // The behaviours a hook loop walks, kept between frames so the loops allocate nothing.
  std::vector<ComponentHandle> hookSnapshot_;
};

}  // namespace engine
