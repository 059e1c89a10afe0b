#pragma once

namespace engine {
class Engine;
class JsonWriter;
}  // namespace engine

namespace app {

// The game's own part of a `state` line: the game state record, the order lists, the
// stations' progress and the settings store's values.
void reportGameState(engine::Engine& engine, engine::JsonWriter& json);

}  // namespace app
