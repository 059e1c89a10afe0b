/*
 * Turns the unscaled time since the dialog appeared into card scale and shade alpha, so the
 * entrance plays even while game time stands still.
 */
#include "presentation/dialog_entrance.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/tween/ease.h"
#include "platform/ui/image.h"

namespace game {

void DialogEntrance::onUpdate() {
  shownFor_ += engine().clock().unscaledDeltaTime();
  show(shownFor_);
}

void DialogEntrance::show(float seconds) {
  // With the default delay, t stays 0 until 1.1 seconds and reaches 1 at 1.45.
  float t = std::clamp((seconds - delaySeconds) / kPopSeconds, 0.0f, 1.0f);
  if (engine::GameObject* c = card.get()) {
    float scale = t >= 1 ? 1.0f : engine::applyEase(calm ? engine::Ease::OutQuad : engine::Ease::OutBack, t);
    c->setLocalScale({scale, scale, 1});
  }
  if (engine::GameObject* s = shade.get())
    if (auto* image = s->get<engine::Image>()) image->color.a = shadeAlpha * std::min(1.0f, t * 1.5f);
}

}  // namespace game
