/*
 * Plays script commands against a running engine by feeding pointer and key events and stepping
 * frames, and writes state reports as JSON. run() takes lines through nextLine and passes commands
 * to execute, whose actions step the game only through frame(), where the time limit and a quit
 * request are noticed. False from an action travels up to run() and means that outcome_ is set,
 * with error_ beside it for a failure. Named objects are turned into screen points first, so they
 * are tapped the same way as bare coordinates.
 */
#include "app/script_driver.h"

#include "platform/app_services/app_services.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <vector>

#include "platform/engine.h"
#include "platform/json/json_writer.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace app {

using engine::Vec2;
using engine::Vec3;

ScriptDriver::ScriptDriver(engine::Engine& engine, DriverHost host, std::ostream& out, double maxSeconds)
    : engine_(engine), host_(std::move(host)), out_(out), maxSeconds_(maxSeconds) {}

bool ScriptDriver::frame() {
  // The limit is tested before the step and a quit after it, so the frame that asks to quit has
  // already run.
  if (engine_.clock().unscaledTime() >= maxSeconds_) {
    outcome_ = ScriptOutcome::TimeLimit;
    error_ = "stopped after " + std::to_string(static_cast<long>(maxSeconds_)) +
             " simulated seconds (--max-seconds)";
    return false;
  }
  host_.stepFrame();
  if (engine_.app().quitRequested()) {
    outcome_ = ScriptOutcome::Quit;
    return false;
  }
  return true;
}

bool ScriptDriver::runFor(double seconds) {
  double until = engine_.clock().unscaledTime() + seconds;
  // A small tolerance so that "wait 1" at 1/60 s runs exactly 60 frames.
  while (engine_.clock().unscaledTime() + 1e-6 < until)
    if (!frame()) return false;
  return true;
}

bool ScriptDriver::tapAt(Vec2 p) {
  engine_.input().feedPointerMove(p);
  // Press and release go into separate frames, so a tap takes two and the game sees the pointer
  // held in the first.
  engine_.input().feedPointerDown(p);
  if (!frame()) return false;
  engine_.input().feedPointerUp(p);
  return frame();
}

bool ScriptDriver::dragBetween(Vec2 from, Vec2 to, int frames) {
  engine_.input().feedPointerMove(from);
  engine_.input().feedPointerDown(from);
  if (!frame()) return false;
  // With 4 frames the pointer goes to 0.25, 0.5, 0.75 and 1 of the way, so it is at `to` before
  // the release; the press and release frames make it 6 in all.
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    engine_.input().feedPointerMove(from + (to - from) * t);
    if (!frame()) return false;
  }
  engine_.input().feedPointerUp(to);
  return frame();
}

std::optional<Vec2> ScriptDriver::worldToScreen(Vec3 world) {
  engine::Camera* cam = engine_.mainCamera();
  if (!cam) return std::nullopt;
  return cam->worldToScreen(world).xy();
}

namespace {

engine::Canvas* canvasAbove(engine::GameObject& object) {
  for (engine::GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->get<engine::Canvas>()) return c;
  return nullptr;
}

}  // namespace

std::optional<Vec2> ScriptDriver::screenPointOf(engine::Engine& engine, engine::GameObject& object) {
  // An object on a canvas is seen through that canvas's camera, which need not be the main one; if
  // the canvas has none, no other camera is tried.
  if (engine::Canvas* canvas = canvasAbove(object)) {
    engine::Camera* cam = canvas->camera.get();
    if (!cam) return std::nullopt;
    return cam->worldToScreen(object.position()).xy();
  }
  // The middle of the collider is preferred as the target, because the object's own position may
  // lie outside it.
  auto* collider = object.get<engine::Collider2D>();
  Vec3 target = collider ? Vec3{collider->worldBounds().centre().x, collider->worldBounds().centre().y, 0}
                         : object.position();
  // The main camera decides what a world tap hits; fall back to any camera that sees it.
  engine::Camera* cam = engine.mainCamera();
  if (!cam) {
    for (engine::Component* c : engine.world().family(engine::ComponentFamily::Camera))
      if (c && c->isActiveAndEnabled()) cam = static_cast<engine::Camera*>(c);
  }
  if (!cam) return std::nullopt;
  return cam->worldToScreen(target).xy();
}

bool ScriptDriver::fail(const ScriptCommand& c, const std::string& why) {
  outcome_ = ScriptOutcome::BadLine;
  error_ = "script line " + std::to_string(c.line) + ": " + printableInMessage(why);
  return false;
}

// True means go on with the next command; a quit gives false just as a failure does, and outcome_
// tells them apart.
bool ScriptDriver::execute(const ScriptCommand& c) {
  using Kind = ScriptCommand::Kind;
  switch (c.kind) {
    case Kind::Wait:
      return runFor(c.seconds);
    case Kind::Frames:
      for (int i = 0; i < c.frames; ++i)
        if (!frame()) return false;
      return true;
    case Kind::Tap: {
      engine::GameObject* o = engine_.world().find(c.name);
      if (!o) return fail(c, "no active object named '" + c.name + "'");
      // The point is taken once, before the press, so an object that moves during the tap is not
      // followed.
      auto p = screenPointOf(engine_, *o);
      if (!p) return fail(c, "'" + c.name + "' is not on any camera");
      return tapAt(*p);
    }
    case Kind::TapWorld: {
      auto p = worldToScreen({c.x1, c.y1, 0});
      if (!p) return fail(c, "there is no main camera to tap through");
      return tapAt(*p);
    }
    case Kind::TapScreen:
      return tapAt({c.x1, c.y1});
    case Kind::DragWorld: {
      auto a = worldToScreen({c.x1, c.y1, 0});
      auto b = worldToScreen({c.x2, c.y2, 0});
      if (!a || !b) return fail(c, "there is no main camera to drag through");
      return dragBetween(*a, *b, c.frames);
    }
    case Kind::Drag: {
      engine::GameObject* from = engine_.world().find(c.name);
      engine::GameObject* to = engine_.world().find(c.name2);
      if (!from) return fail(c, "no active object named '" + c.name + "'");
      if (!to) return fail(c, "no active object named '" + c.name2 + "'");
      auto a = screenPointOf(engine_, *from);
      auto b = screenPointOf(engine_, *to);
      if (!a || !b) return fail(c, "the objects are not on any camera");
      return dragBetween(*a, *b, c.frames);
    }
    case Kind::Key: {
      // parseScriptLine lets through only back, mute and pause, so whatever is left is pause.
      engine::Key key = c.key == "back"   ? engine::Key::Back
                        : c.key == "mute" ? engine::Key::Mute
                                          : engine::Key::Pause;
      engine_.input().feedKeyDown(key);
      if (!frame()) return false;
      engine_.input().feedKeyUp(key);
      return frame();
    }
    case Kind::Shot:
      // Calling an empty std::function would throw, so a host without a screenshot function fails
      // the line instead.
      if (!host_.screenshot || !host_.screenshot(c.file))
        return fail(c, "could not write the screenshot '" + c.file + "'");
      return true;
    case Kind::State:
      // std::endl flushes, so a program reading the output through a pipe gets the answer before
      // the next command runs.
      out_ << stateJson(c.objects) << std::endl;
      return true;
    case Kind::Quit:
      outcome_ = ScriptOutcome::Quit;
      return false;
  }
  return true;
}

std::string ScriptDriver::stateJson(bool withObjects) {
  engine::JsonWriter j;
  j.beginObject();
  j.field("frame", static_cast<unsigned long long>(engine_.clock().frameCount()));
  j.field("time", engine_.clock().time());
  j.field("realTime", engine_.clock().unscaledTime());
  j.field("scene", engine_.world().currentScene());
  j.field("timeScale", engine_.clock().timeScale());
  if (host_.reportGameState) host_.reportGameState(engine_, j);
  if (withObjects) {
    j.key("objects").beginArray();
    for (engine::GameObject* o : engine_.world().allObjects()) {
      if (o->isTemplate()) continue;
      Vec3 p = o->position();
      j.beginObject().field("name", o->name()).field("active", o->activeInHierarchy());
      j.key("position").beginArray().value(p.x).value(p.y).value(p.z).endArray();
      j.endObject();
    }
    j.endArray();
  }
  j.endObject();
  return j.str();
}

// False stands for the end of the input and for a bad line; badLine_ tells which. A blank line
// gives true with no command.
bool ScriptDriver::nextLine(std::istream& in, int& number, std::optional<ScriptCommand>& command) {
  std::string line;
  // TooLong needs no case of its own: the line read is over the limit, and parseScriptLine refuses
  // it.
  if (readScriptLine(in, line) == ScriptLineRead::End) return false;
  ScriptLine parsed = parseScriptLine(line, ++number);
  if (!parsed.error.empty()) {
    error_ = parsed.error;
    badLine_ = true;
    return false;
  }
  command = parsed.command;
  return true;
}

ScriptOutcome ScriptDriver::run(std::istream& in, bool checkFirst) {
  std::vector<ScriptCommand> commands;
  int number = 0;
  badLine_ = false;
  for (std::optional<ScriptCommand> command; nextLine(in, number, command); command.reset()) {
    if (!command) continue;
    // When checking first, a bad line at the end stops the script before its first command;
    // otherwise commands run as they are read, and those before a bad line have already been
    // played.
    if (checkFirst)
      commands.push_back(*command);
    else if (!execute(*command))
      return outcome_;
  }
  if (badLine_) return ScriptOutcome::BadLine;
  for (const auto& c : commands)
    if (!execute(c)) return outcome_;
  return ScriptOutcome::Finished;
}

}  // namespace app
