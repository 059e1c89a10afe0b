/*
 * Reaches the record through the engine's context, so each engine has its own.
 */
#include "state/game_manager.h"

#include "state/game_context.h"

namespace game {

GameManager& GameManager::Instance(engine::Engine& engine) {
  return gameContext(engine).manager;
}

}  // namespace game
