#include "platform/engine.h"

#include "platform/ads/ads.h"
#include "platform/anim/animation_system.h"
#include "platform/app_services/app_services.h"
#include "platform/assets/asset_loader.h"
#include "platform/audio/audio.h"
#include "platform/input/pointer_dispatch.h"
#include "platform/particles/particle_systems.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/storage/file_store.h"
#include "platform/storage/memory_file_store.h"
#include "platform/storage/settings_store.h"
#include "platform/time/scheduler.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_painter.h"
#include "platform/ui/ui_system.h"

namespace engine {

Engine::Engine(EngineSetup setup)
    : assets_(std::make_unique<AssetLoader>(log_, AssetLoader::standardRoots(DataLayout{}))),
      random_(setup.seed),
      screen_(setup.screen),
      world_(this),
      scheduler_(std::make_unique<Scheduler>(*this)),
      tweens_(std::make_unique<Tweens>(*this)),
      ui_(std::make_unique<UiSystem>(*this)),
      canvasPainter_(std::make_unique<CanvasPainter>()),
      pointer_(std::make_unique<PointerDispatch>(*this)),
      physics_(std::make_unique<Physics>(*this)),
      animation_(std::make_unique<AnimationSystem>(*this)),
      particles_(std::make_unique<ParticleSystems>(*this)),
      audio_(openAudio(AudioOutput::Silent, log_, clock_, *assets_)),
      ads_(std::make_unique<Ads>(*this)),
      app_(std::make_unique<AppServices>()) {
  if (setup.files)
    files_ = setup.files;
  else if (setup.dataFolder.empty())
    files_ = std::make_unique<MemoryFileStore>();
  else
    files_ = std::make_unique<PosixFileStore>();
  std::string folder = setup.dataFolder.empty() ? std::string("memory") : setup.dataFolder;
  settings_ = std::make_unique<SettingsStore>(*files_, log_, folder, setup.settingsFormat);
}

Engine::~Engine() {
  // Objects go first: their components may still talk to the systems while being freed.
  world_.clear();
}

void Engine::setAudio(std::unique_ptr<Audio> audio) {
  audio_ = std::move(audio);
}
void Engine::setApp(std::unique_ptr<AppServices> app) {
  app_ = std::move(app);
}
void Engine::setAds(std::unique_ptr<Ads> ads) {
  ads_ = std::move(ads);
}

Camera* Engine::mainCamera() {
  for (GameObject* o : world_.findAllWithTag("MainCamera"))
    if (auto* cam = o->get<Camera>(); cam && cam->enabled()) return cam;
  return nullptr;
}

void Engine::appendSystemQuads(std::vector<WorldQuad>& out) const {
  particles_->appendQuads(out);
}

void Engine::drawCanvases(Renderer& renderer, const Camera* camera, const Affine2& worldToOutput) {
  canvasPainter_->draw(renderer, world_, camera, worldToOutput);
}

void Engine::step(float unscaledDelta) {
  enter(FramePhase::Input);
  clock_.advance(unscaledDelta);
  world_.setFrame(clock_.frameCount());
  input_.beginFrame();

  enter(FramePhase::Physics);
  physics_->step(clock_.deltaTime());
  physics_->dispatchEvents();

  enter(FramePhase::Pointer);
  ui_->layoutCanvases();
  pointer_->dispatch();

  enter(FramePhase::FirstFrame);
  runFirstFrameHooks();

  enter(FramePhase::Update);
  runUpdateHooks();

  enter(FramePhase::Scheduled);
  scheduler_->update();

  enter(FramePhase::Tweens);
  tweens_->update();

  enter(FramePhase::Animation);
  animation_->update();

  enter(FramePhase::Particles);
  particles_->update();
  audio_->update(*this);

  enter(FramePhase::EndOfFrame);
  world_.flushDestroyed();
  world_.applyPendingLoad();
  // Canvases of a freshly loaded scene are placed before anything draws them.
  ui_->layoutCanvases();
}

namespace {
// Every entry names a Behaviour of this world: only behaviours join that family or the
// first-frame list.
Behaviour* behaviourOf(const World& world, const ComponentHandle& handle) {
  return static_cast<Behaviour*>(world.resolveComponent(handle.index(), handle.generation()));
}
// An object marked for destruction stays until the end of the frame, but nothing of it acts in
// the meantime: a hook run then could take an order from a customer that is on its way out.
bool runsThisFrame(const Behaviour& b) {
  return b.isActiveAndEnabled() && !b.gameObject().destroyPending();
}
}  // namespace

// Both loops walk a snapshot of the behaviours alive now: hooks may create or destroy
// behaviours, and new ones wait for the next frame.
void Engine::runFirstFrameHooks() {
  hookSnapshot_.assign(world_.firstFrameWaiting().begin(), world_.firstFrameWaiting().end());
  for (const ComponentHandle& handle : hookSnapshot_) {
    Behaviour* b = behaviourOf(world_, handle);
    if (!b || b->firstFrameCalled() || !runsThisFrame(*b)) continue;
    if (b->createdFrame_ >= clock_.frameCount()) continue;  // created during this frame
    b->firstFrameCalled_ = true;
    b->onFirstFrame();
  }
  world_.pruneFirstFrameWaiting();
}

void Engine::runUpdateHooks() {
  hookSnapshot_.clear();
  for (Component* c : world_.family(ComponentFamily::Behaviour))
    if (c) hookSnapshot_.emplace_back(&world_, c->slotIndex(), c->slotGeneration());
  for (const ComponentHandle& handle : hookSnapshot_) {
    Behaviour* b = behaviourOf(world_, handle);
    if (!b || !b->firstFrameCalled() || !runsThisFrame(*b)) continue;
    b->onUpdate();
  }
}

}  // namespace engine
