/*
 * Plays an award as three overlapping tweens on one label: a scale pop, a rise and a late fade
 * that hides the object at its end. Each show first kills the running tweens, so an old fade
 * cannot hide a new award.
 */
#include "presentation/award_pop.h"

#include "language/language.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/tween/tweens.h"
#include "state/player_choices.h"

namespace game {

void AwardPop::show(int award) {
  engine::Text* text = label.get();
  if (!text || award <= 0) return;
  engine::GameObject& shown = text->gameObject();
  engine::Tweens& tweens = engine().tweens();
  // A second delivery right after the first starts the pop afresh.
  tweens.killAll(shown);
  text->text = "+" + trNumber(engine(), award);
  text->color.a = 1;
  shown.setLocalPosition({start.x, start.y, 0});
  shown.setLocalScale({0, 0, 1});
  shown.setActive(true);
  tweens.scaleTo(shown, {1, 1, 1}, 0.3f).setEase(calmerEase(engine().settings(), engine::Ease::OutBack));
  tweens.localMoveY(shown, start.y + kRise, kSeconds);
  engine::ComponentRef<engine::Text> fading(text);
  // The fade waits 1.4 - 0.6 = 0.8 seconds and then takes 0.6, so it ends together with the rise.
  tweens
      .tweenFloat(shown, 1, 0, kFadeSeconds,
                  [fading](float alpha) {
                    if (engine::Text* t = fading.get()) t->color.a = alpha;
                  })
      .setDelay(kSeconds - kFadeSeconds)
      .onComplete([fading] {
        if (engine::Text* t = fading.get()) t->gameObject().setActive(false);
      });
}

}  // namespace game
