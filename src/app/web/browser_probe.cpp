// Two read-only questions the page's browser test asks the running game: where an object is on the
// page (so a real touch can be sent there) and the game's state as JSON (the same line the
// scripted driver's `state` prints). Nothing here changes the game.
#include <emscripten.h>

#include <string>

#include "app/game_state_report.h"
#include "app/script_driver.h"
#include "app/web/browser_loop.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/json/json_writer.h"

namespace {

std::string answer;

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
  auto* window = dynamic_cast<engine::SdlBackend*>(session->backend.get());
  if (!logical || !window) return answer.c_str();
  engine::Vec2 at = window->windowLetterbox(e).toOutput(*logical);
  answer = std::to_string(at.x) + "," + std::to_string(at.y);
  return answer.c_str();
}

// The game's state as JSON; with `withObjects`, also the names of the active objects.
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
  }
  json.endObject();
  answer = json.str();
  return answer.c_str();
}
