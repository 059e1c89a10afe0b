#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace uitest {

using namespace engine;

// Writes what happens to it into a shared list: clicks bound by name and pointer hooks.
struct Listener : Cloneable<Listener, Behaviour> {
  std::vector<std::string>* events = nullptr;
  void note(const std::string& what) {
    if (events) events->push_back(gameObject().name() + ":" + what);
  }
  void play() { note("play"); }
  void setLevel(int level) { note("setlevel " + std::to_string(level)); }
  void onPointerDown() override { note("down"); }
  void onPointerDrag() override { note("drag"); }
  void onPointerUp() override { note("up"); }
  const MethodTable& methods() const override {
    static const MethodTable table =
        MethodTable().add("play", &Listener::play).add("setlevel", &Listener::setLevel);
    return table;
  }
};

// Warnings written to the log from now on. The list is shared with the sink, which stays on the
// log as long as the engine lives, so it never points at a dead recorder.
inline std::shared_ptr<std::vector<std::string>> recordWarnings(Log& log) {
  auto lines = std::make_shared<std::vector<std::string>>();
  log.setStderrEnabled(false);
  log.addSink([lines](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Warning) lines->emplace_back(line);
  });
  return lines;
}

// A stall-sized scene: the main camera looks at the stations around x 26, with one canvas in
// front of it whose reference size equals the logical screen, so canvas pixel (x, y) is screen
// pixel (600 + x, 400 - y).
class UiScene : public ::testing::Test {
 protected:
  Engine engine;
  World& world = engine.world();
  UiSystem& ui = engine.ui();
  std::vector<std::string> events;
  Camera& camera = addCamera("Main Camera", {26, 0, -10}, "MainCamera");
  Canvas& canvas = addCanvas("Canvas", camera);

  Camera& addCamera(const std::string& name, Vec3 at, const std::string& tag = "Untagged") {
    GameObject& o = world.create(name);
    o.setTag(tag);
    o.setPosition(at);
    return o.add<Camera>();
  }
  Canvas& addCanvas(const std::string& name, Camera& cam, int sortingOrder = 0) {
    auto& c = world.create(name).add<Canvas>();
    c.camera = &cam;
    c.sortingOrder = sortingOrder;
    return c;
  }
  Listener& listen(GameObject& o) {
    auto& l = o.add<Listener>();
    l.events = &events;
    return l;
  }
  // A button picture of `size` reference pixels at canvas pixel `at`, with a listener.
  Button& addButton(const std::string& name, GameObject& parent, Vec2 at, Vec2 size = {200, 100}) {
    GameObject& o = world.create(name, &parent);
    o.setLocalPosition({at.x, at.y, 0});
    o.add<Image>().size = size;
    Button& b = o.add<Button>();
    listen(o);
    return b;
  }
  Button& addButton(const std::string& name, Vec2 at, Vec2 size = {200, 100}) {
    return addButton(name, canvas.gameObject(), at, size);
  }
  // A world box of `size` units at `at` with a listener.
  GameObject& addBox(const std::string& name, Vec3 at, Vec2 size = {1, 1}) {
    GameObject& o = world.create(name);
    o.setPosition(at);
    o.add<BoxCollider2D>().size = size;
    listen(o);
    return o;
  }

  static Vec2 screenOfCanvasPixel(Vec2 p) { return {600 + p.x, 400 - p.y}; }
  static Vec2 canvasPixelOfScreen(Vec2 s) { return {s.x - 600, 400 - s.y}; }
  Vec2 screenOfWorld(Vec2 w) { return camera.worldToScreen({w.x, w.y, 0}).xy(); }

  void step() { engine.step(1 / 60.f); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  void press(Vec2 screen) {
    engine.input().feedPointerDown(screen);
    step();
  }
  void moveTo(Vec2 screen) {
    engine.input().feedPointerMove(screen);
    step();
  }
  void release(Vec2 screen) {
    engine.input().feedPointerUp(screen);
    step();
  }
  // Down and up before one frame, as the script driver taps.
  void tap(Vec2 screen) {
    engine.input().feedPointerDown(screen);
    engine.input().feedPointerUp(screen);
    step();
  }
  void layout() { ui.layoutCanvases(); }
};

}  // namespace uitest
