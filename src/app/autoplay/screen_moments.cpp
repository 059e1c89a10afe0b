#include "app/autoplay/screen_moments.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "app/autoplay/screen_view.h"
#include "customers/customer_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"

namespace app::autoplay {

namespace {

using engine::Engine;

int sceneOf(Engine& e) {
  return e.world().currentScene();
}

bool viewIs(Engine& e, std::string_view cameraName) {
  engine::Camera* camera = e.mainCamera();
  return camera != nullptr && camera->gameObject().name() == cameraName;
}

bool anyPanel(Engine& e) {
  for (std::string_view panel : {"PolicyPanel", "ShopClose", "LevelComplete", "LevelFailed", "LevelPause",
                                 "LoadingBackground", "AdsInterstitial"})
    if (shown(e, panel)) return true;
  return false;
}

// A finished ice cream waits at the counter to be handed to its customer.
bool iceCreamWaiting(Engine& engine) {
  game::CustomerManager* manager = game::CustomerManager::instance(engine).get();
  if (manager == nullptr) return false;
  for (const engine::ObjectRef& ref : manager->OrderDeliverList)
    if (ref.get() != nullptr) return true;
  return false;
}

ScreenMoments::Moment still(std::string name, std::function<bool(Engine&)> holds, float settle = 0.6f) {
  ScreenMoments::Moment m;
  m.name = std::move(name);
  m.holds = std::move(holds);
  m.settleSeconds = settle;
  return m;
}

ScreenMoments::Moment strip(std::string name, std::function<bool(Engine&)> holds, int frames, float every) {
  ScreenMoments::Moment m = still(std::move(name), std::move(holds), 0.1f);
  m.frames = frames;
  m.everySeconds = every;
  return m;
}

}  // namespace

ScreenMoments::ScreenMoments(std::string folder, Shoot shoot)
    : folder_(std::move(folder)), shoot_(std::move(shoot)) {
  // A folder that cannot be made shows as pictures that could not be written.
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  auto inScene = [](int scene) { return [scene](Engine& e) { return sceneOf(e) == scene && !anyPanel(e); }; };
  auto showing = [](std::string_view name) { return [name](Engine& e) { return shown(e, name); }; };
  auto viewing = [](std::string_view camera) { return [camera](Engine& e) { return viewIs(e, camera); }; };
  // The off button shows while the mixer runs.
  auto mixing = showing("OffButton");
  auto counter = [](Engine& e) { return sceneOf(e) == 2 && viewIs(e, "CustomerCamera") && !anyPanel(e); };
  auto choosing = [](Engine& e) { return viewIs(e, "CreamCamera") && !shown(e, "Clock"); };
  // The completion button has come into view: the ice cream is filled and topped.
  auto topped = [](Engine& e) {
    engine::GameObject* completion = e.world().find("OrderCompletion");
    return viewIs(e, "FillingCamera") && completion != nullptr && completion->localPosition().x < 1000;
  };
  // A customer kept waiting shows a cross face, seen at the counter (well inside the view, not
  // somewhere along the counter out of sight).
  auto impatient = [](Engine& e) {
    engine::Camera* camera = e.mainCamera();
    if (!viewIs(e, "CustomerCamera") || anyPanel(e)) return false;
    float middle = camera->gameObject().position().x;
    float reach = camera->viewWidth() * 0.5f - 0.8f;  // the whole customer, not half of it
    for (int look = 1; look <= 4; ++look)
      for (engine::GameObject* face :
           objectsShowing(e, "art/cust" + std::to_string(look) + "_face_cross.svg"))
        if (std::fabs(face->position().x - middle) < reach) return true;
    return false;
  };
  auto delivering = [](Engine& e) { return viewIs(e, "CustomerCamera") && iceCreamWaiting(e); };
  // The soft-serve machine pours while its stream emits.
  auto pouring = [](Engine& e) {
    engine::GameObject* stream = e.world().find("CreamStream");
    auto* emitter = stream != nullptr ? stream->get<engine::ParticleEmitter>() : nullptr;
    return viewIs(e, "FillingCamera") && emitter != nullptr && emitter->isPlaying();
  };
  moments_ = {
      still("privacy", showing("PolicyPanel")),
      still("menu", inScene(0), 1.2f),
      still("levels", inScene(1), 1.0f),
      still("shop", showing("ShopClose")),
      still("loading", showing("LoadingBackground"), 0.3f),
      still("advert", showing("AdsInterstitial"), 0.3f),
      still("counter", counter, 2.5f),
      still("cream", choosing, 1.0f),
      still("mixing", mixing, 2.0f),
      still("filling", viewing("FillingCamera"), 1.6f),
      still("topped", topped, 1.2f),
      still("impatient", impatient, 0.15f),  // before the late ice cream reaches them
      still("angry", showing("AngryLeave"), 0.3f),
      still("win", showing("LevelComplete"), 3.0f),  // the panel comes in after the last reward
      still("lose", showing("LevelFailed"), 1.5f),
      strip("mixing", mixing, 12, 0.08f),
      strip("delivery", delivering, 12, 0.12f),
      strip("pouring", pouring, 12, 0.2f),
      // The last delivery plays out, then the panel comes in over it.
      strip("win", showing("LevelComplete"), 8, 0.2f),
  };
}

void ScreenMoments::afterFrame(Engine& engine) {
  double now = engine.clock().unscaledTime();
  for (Moment& m : moments_) {
    bool done = m.taken >= m.frames;
    if (done) continue;
    // A strip, once begun, runs to its end whatever follows: the delivery's pay comes after the
    // ice cream has left the counter.
    bool running = m.frames > 1 && m.taken > 0;
    if (!running && !m.holds(engine)) {
      m.since = -1;
      continue;
    }
    if (m.since < 0) m.since = now;
    double due = m.since + m.settleSeconds + m.taken * m.everySeconds;
    if (now + 1e-6 >= due) take(m);
  }
}

bool ScreenMoments::holdingPlayer() const {
  for (const Moment& m : moments_)
    if (m.frames == 1 && m.taken == 0 && m.since >= 0) return true;
  return false;
}

void ScreenMoments::take(Moment& m) {
  std::string file = folder_ + "/";
  if (m.frames > 1) {
    char index[16];
    std::snprintf(index, sizeof index, "%02d", m.taken + 1);
    file += "strip-" + m.name + "-" + index + ".png";
  } else {
    file += m.name + ".png";
  }
  ++m.taken;
  if (shoot_(file))
    ++written_;
  else
    ++failed_;
}

}  // namespace app::autoplay
