#include "presentation/blink_effect.h"

#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace game {

void BlinkEffect::onFirstFrame() {
  startRoutine(blinkEffect());
}

void BlinkEffect::setAlpha(float alpha) {
  const engine::Color tint{1, 1, 1, alpha};
  if (auto* sprite = gameObject().get<engine::SpriteRenderer>()) sprite->color = tint;
  if (auto* image = gameObject().get<engine::Image>()) image->color = tint;
}

engine::Routine BlinkEffect::blinkEffect() {
  setAlpha(0);
  time = engine().random().range(0.0f, 1.0f);
  co_await engine::wait(time);
  setAlpha(1);
  time = engine().random().range(0.0f, 1.0f);
  co_await engine::wait(time);
  // A fresh routine for the next round, rather than a loop, so each round is one short frame.
  startRoutine(blinkEffect());
}

}  // namespace game
