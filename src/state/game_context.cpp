/*
 * Fetches the engine's own GameContext, so callers with the same engine share state.
 */
#include "state/game_context.h"

#include "platform/engine.h"

namespace game {

GameContext& gameContext(engine::Engine& engine) {
  return engine.context<GameContext>();
}

}  // namespace game
