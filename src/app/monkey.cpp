#include "app/monkey.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "state/game_ids.h"

namespace app {

using engine::Vec2;

namespace {

// The monkey's own draws come from a stream of their own, so that its choices never shift the
// game's random numbers and a seed replays both.
constexpr uint64_t kMonkeyStream = 0x6d6f6e6b6579ull;

bool startsWith(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string MonkeySummary::line() const {
  std::string scenes;
  for (int s : scenesVisited) scenes += (scenes.empty() ? "" : " ") + std::to_string(s);
  return "monkey: seed " + std::to_string(seed) + ", " + std::to_string(frames) + " frames, " +
         std::to_string(taps) + " taps, " + std::to_string(drags) + " drags, " + std::to_string(keys) +
         " keys, " + std::to_string(waits) + " idle pauses; scenes visited " + scenes + "; orders taken " +
         std::to_string(ordersTaken) + ", delivered " + std::to_string(ordersDelivered) + "; quit asked " +
         std::to_string(quitsIgnored) + " times (ignored)";
}

Monkey::Monkey(engine::Engine& engine, std::function<void()> stepFrame, uint64_t seed, double seconds)
    : engine_(engine), stepFrame_(std::move(stepFrame)), seconds_(seconds), random_(seed ^ kMonkeyStream) {
  summary_.seed = seed;
}

void Monkey::noteLogLine(std::string_view line) {
  checker_.noteLogLine(line);
  if (startsWith(line, "order taken ")) ++summary_.ordersTaken;
  if (startsWith(line, "delivered ")) ++summary_.ordersDelivered;
}

bool Monkey::running() const {
  return !breach_ && engine_.clock().unscaledTime() < seconds_;
}

bool Monkey::frame() {
  if (!running()) return false;
  stepFrame_();
  ++summary_.frames;
  // A press that stopped the game (a pause) holds the play up like one that leads back.
  bool stopped = engine_.clock().timeScale() == 0;
  if (stopped && !wasStopped_ && !lastPressed_.empty()) setBack_[scene_].insert(lastPressed_);
  wasStopped_ = stopped;
  noteScene();
  std::vector<std::string> broken = checker_.check(engine_);
  if (!broken.empty()) breach_ = MonkeyBreach{engine_.clock().frameCount(), std::move(broken)};
  return running();
}

bool Monkey::frames(int count) {
  for (int i = 0; i < count; ++i)
    if (!frame()) return false;
  return true;
}

void Monkey::noteScene() {
  int scene = engine_.world().currentScene();
  // The same scene loaded again (a replay) is a new visit too: its first object is gone.
  bool reloaded = scene == scene_ && sceneRoot_.world() != nullptr && !sceneRoot_.alive();
  if (scene == scene_ && !reloaded) return;
  if (scene <= scene_ && !lastPressed_.empty()) setBack_[scene_].insert(lastPressed_);
  lastPressed_.clear();
  scene_ = scene;
  sceneSince_ = engine_.clock().unscaledTime();
  pressedInScene_.clear();
  summary_.scenesVisited.insert(scene);
  sceneRoot_ = {};
  for (engine::GameObject* root : engine_.world().roots())
    if (!root->keepAcrossLoads() && !root->destroyPending()) {
      sceneRoot_ = root;
      break;
    }
}

std::optional<MonkeyBreach> Monkey::play() {
  noteScene();
  while (running()) act();
  return breach_;
}

bool Monkey::setBackBy(const std::string& pressed) {
  auto it = setBack_.find(scene_);
  return it != setBack_.end() && it->second.count(pressed) != 0;
}

bool Monkey::chance(float p) {
  return random_.range(0.0f, 1.0f) < p;
}

Vec2 Monkey::anywhere() {
  const engine::Screen& s = engine_.screen();
  return {random_.range(0.0f, static_cast<float>(s.width - 1)),
          random_.range(0.0f, static_cast<float>(s.height - 1))};
}

Vec2 Monkey::jitter(Vec2 p, float radius) {
  Vec2 q{p.x + random_.range(-radius, radius), p.y + random_.range(-radius, radius)};
  const engine::Screen& s = engine_.screen();
  return {std::clamp(q.x, 0.0f, static_cast<float>(s.width - 1)),
          std::clamp(q.y, 0.0f, static_cast<float>(s.height - 1))};
}

void Monkey::act() {
  double inScene = engine_.clock().unscaledTime() - sceneSince_;
  double stuckAfter = scene_ == game::kGameplayScene ? kStuckInGameplaySeconds : kStuckInMenuSeconds;
  if (inScene > stuckAfter) {
    moveOn();
  } else if (engine_.clock().timeScale() == 0 && chance(0.85f)) {
    // The game stands still (paused, a panel open): only its buttons do anything.
    if (!tapOneOf(activeButtons(engine_))) tapAnywhere();
  } else {
    float r = random_.range(0.0f, 1.0f);
    std::vector<MonkeyTarget> wipers = towels(engine_);
    if (!wipers.empty() && chance(0.2f)) {
      // A stain on the counter: the table wants wiping before the seat is free again.
      wipeWithTowel(pickOne(wipers));
    } else if (r < 0.38f) {
      if (!tapOneOf(activeButtons(engine_))) tapAnywhere();
    } else if (r < 0.62f) {
      // Nothing to tap in view: look around the customer area.
      if (!tapOneOf(activeColliders(engine_))) pan();
    } else if (r < 0.70f) {
      tapAnywhere();
    } else if (r < 0.82f) {
      drag();
    } else if (r < 0.87f) {
      if (setBackBy("key back") && chance(0.97f))
        idle();
      else
        pressKey(engine::Key::Back);
    } else if (r < 0.89f) {
      if (setBackBy("key pause") && chance(0.97f))
        idle();
      else
        pressKey(engine::Key::Pause);
    } else {
      idle();
    }
  }
  // A breath between actions, as a player's hand moves on.
  frames(random_.range(1, 12));
}

// Stuck: the buttons pressed least in this scene first, now and then the back key, so panels,
// dialogs and menus are worked through instead of being poked at the same place.
void Monkey::moveOn() {
  if (chance(0.1f)) {
    pressKey(engine::Key::Back);
  } else if (!tapLeastPressed(activeButtons(engine_))) {
    if (!tapOneOf(activeColliders(engine_))) tapAnywhere();
  }
  // Loading bars, tweens and interstitials need time to finish.
  frames(random_.range(10, 60));
}

bool Monkey::tapOneOf(const std::vector<MonkeyTarget>& targets) {
  // What led back to an earlier scene before is mostly left alone; now and then it is pressed
  // all the same, so those ways stay in play.
  std::vector<const MonkeyTarget*> choices;
  for (const MonkeyTarget& t : targets)
    if (!setBackBy(t.name) || chance(0.03f)) choices.push_back(&t);
  if (choices.empty()) return false;
  const MonkeyTarget& t = *pickOne(choices);
  ++pressedInScene_[t.name];
  lastPressed_ = t.name;
  // Mostly a quick tap near the centre; sometimes a long press.
  tapAt(jitter(t.screen, 6), chance(0.1f) ? random_.range(2, 40) : 0);
  return true;
}

bool Monkey::tapLeastPressed(const std::vector<MonkeyTarget>& targets) {
  if (targets.empty()) return false;
  const MonkeyTarget* least = &targets.front();
  for (const MonkeyTarget& t : targets)
    if (pressedInScene_[t.name] < pressedInScene_[least->name]) least = &t;
  ++pressedInScene_[least->name];
  lastPressed_ = least->name;
  tapAt(least->screen, 0);
  return true;
}

void Monkey::tapAnywhere() {
  lastPressed_.clear();
  tapAt(anywhere(), chance(0.1f) ? random_.range(2, 40) : 0);
}

void Monkey::drag() {
  lastPressed_.clear();
  std::vector<MonkeyTarget> wipers = towels(engine_);
  if (!wipers.empty() && chance(0.7f)) {
    wipeWithTowel(pickOne(wipers));
    return;
  }
  std::vector<MonkeyTarget> colliders = activeColliders(engine_);
  if (!colliders.empty() && chance(0.4f)) {
    // A piece, a customer or a machine part dragged somewhere.
    ++summary_.drags;
    dragAlong({pickOne(colliders).screen, anywhere()}, random_.range(4, 40));
    return;
  }
  pan();
}

// Back and forth over the spot the towel lies on, where its stain is.
void Monkey::wipeWithTowel(const MonkeyTarget& towel) {
  std::vector<Vec2> path{towel.screen};
  // A stain fades a step at each entry of its towel, so a wipe takes several strokes, each
  // long enough for the towel to leave the stain and come back in.
  int strokes = random_.range(3, 15);
  float reach = random_.range(180.0f, 320.0f);
  for (int i = 0; i < strokes; ++i)
    path.push_back(jitter({towel.screen.x + (i % 2 == 0 ? reach : -reach), towel.screen.y}, 20));
  if (chance(0.5f)) path.push_back(towel.screen);
  ++summary_.drags;
  dragAlong(path, random_.range(3, 12));
}

// A sideways swipe: in the customer area it pans the view.
void Monkey::pan() {
  const engine::Screen& s = engine_.screen();
  float y = random_.range(0.2f, 0.8f) * static_cast<float>(s.height);
  float x1 = random_.range(0.1f, 0.9f) * static_cast<float>(s.width);
  float x2 = random_.range(0.1f, 0.9f) * static_cast<float>(s.width);
  ++summary_.drags;
  dragAlong({{x1, y}, jitter({x2, y}, 30)}, random_.range(6, 45));
}

void Monkey::pressKey(engine::Key key) {
  ++summary_.keys;
  lastPressed_ = key == engine::Key::Back ? "key back" : "key pause";
  engine_.input().feedKeyDown(key);
  if (!frame()) return;
  engine_.input().feedKeyUp(key);
  frame();
}

void Monkey::idle() {
  ++summary_.waits;
  frames(random_.range(6, 180));
}

bool Monkey::tapAt(Vec2 p, int holdFrames) {
  ++summary_.taps;
  engine::Input& input = engine_.input();
  input.feedPointerMove(p);
  input.feedPointerDown(p);
  if (!frame() || !frames(holdFrames)) return false;
  input.feedPointerUp(p);
  return frame();
}

bool Monkey::dragAlong(const std::vector<Vec2>& path, int framesPerLeg) {
  if (path.empty()) return true;
  engine::Input& input = engine_.input();
  input.feedPointerMove(path.front());
  input.feedPointerDown(path.front());
  if (!frame()) return false;
  for (size_t leg = 1; leg < path.size(); ++leg) {
    Vec2 from = path[leg - 1], to = path[leg];
    for (int i = 1; i <= framesPerLeg; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(framesPerLeg);
      input.feedPointerMove(from + (to - from) * t);
      if (!frame()) return false;
    }
  }
  input.feedPointerUp(path.back());
  return frame();
}

}  // namespace app
