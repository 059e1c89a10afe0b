// Two read-only questions the page's browser test asks the running game: where an object is on the
// page (so a real touch can be sent there) and the game's state as JSON (the same line the
// scripted driver's `state` prints, with what a finger could touch now). Nothing here changes the
// game.
#include <emscripten.h>

#include <string>

#include "app/autoplay/screen_view.h"
#include "app/game_state_report.h"
#include "app/script_driver.h"
#include "app/web/browser_loop.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/json/json_writer.h"
#include "platform/physics/collider.h"

namespace {

std::string answer;

engine::Letterbox pageLetterbox(app::GameSession& session) {
  auto* window = dynamic_cast<engine::SdlBackend*>(session.backend.get());
  return window ? window->windowLetterbox(*session.engine) : engine::Letterbox{};
}

void writeTouchPoint(engine::JsonWriter& json, const engine::Letterbox& page, const std::string& name,
                     engine::Vec2 logical) {
  engine::Vec2 at = page.toOutput(logical);
  json.beginArray().value(name).value(at.x).value(at.y).endArray();
}

// What a finger could touch now, in CSS pixels: the buttons that a press would click, and the
// world objects that take taps (customers, finished ice creams, towels) where they are on screen.
void reportTouchable(engine::JsonWriter& json, app::GameSession& session) {
  engine::Engine& e = *session.engine;
  engine::Letterbox page = pageLetterbox(session);
  json.key("pressable").beginArray();
  for (engine::GameObject* button : app::autoplay::pressableButtons(e))
    if (auto at = app::autoplay::pressPointOf(e, *button)) writeTouchPoint(json, page, button->name(), *at);
  json.endArray();
  json.key("tappable").beginArray();
  const auto& colliders = e.world().family(engine::ComponentFamily::Collider);
  for (engine::Component* c : colliders) {
    if (!c->isActiveAndEnabled()) continue;
    auto at = app::ScriptDriver::screenPointOf(e, c->gameObject());
    if (at && app::autoplay::onScreen(e, *at) && app::autoplay::uncovered(e, *at))
      writeTouchPoint(json, page, c->gameObject().name(), *at);
  }
  json.endArray();
}

}  // namespace

// CSS pixels of the first active object of that name as "x,y", or "" when there is none on screen.
extern "C" EMSCRIPTEN_KEEPALIVE const char* icecream_locate(const char* name) {
  answer.clear();
  app::GameSession* session = app::browserSession();
  if (!session) return answer.c_str();
  engine::Engine& e = *session->engine;
  engine::GameObject* object = e.world().find(name);
  if (!object) return answer.c_str();
  auto logical = app::ScriptDriver::screenPointOf(e, *object);
  if (!logical || !dynamic_cast<engine::SdlBackend*>(session->backend.get())) return answer.c_str();
  engine::Vec2 at = pageLetterbox(*session).toOutput(*logical);
  answer = std::to_string(at.x) + "," + std::to_string(at.y);
  return answer.c_str();
}

// The game's state as JSON; with `withObjects`, also the names of the active objects and what a
// finger could touch.
extern "C" EMSCRIPTEN_KEEPALIVE const char* icecream_state(int withObjects) {
  answer.clear();
  app::GameSession* session = app::browserSession();
  if (!session) return answer.c_str();
  engine::Engine& e = *session->engine;
  engine::JsonWriter json;
  json.beginObject();
  json.field("scene", e.world().currentScene());
  json.field("timeScale", e.clock().timeScale());
  app::reportGameState(e, json);
  if (withObjects) {
    json.key("active").beginArray();
    for (engine::GameObject* o : e.world().allObjects())
      if (!o->isTemplate() && o->activeInHierarchy()) json.value(o->name());
    json.endArray();
    reportTouchable(json, *session);
    json.field("coinsShown", app::autoplay::labelOf(e, "CoinsText"));
  }
  json.endObject();
  answer = json.str();
  return answer.c_str();
}
