/*
 * Rewrites the label when the language generation differs from the one last written for; apply()
 * records it first, even when the object has no Text.
 */
#include "language/caption.h"

#include "language/language.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace game {

void Caption::onUpdate() {
  if (shownGeneration_ != Language::of(engine()).generation()) apply();
}

void Caption::apply() {
  shownGeneration_ = Language::of(engine()).generation();
  if (auto* label = gameObject().get<engine::Text>())
    label->text = fillPlaceholders(tr(engine(), key), arguments);
}

}  // namespace game
