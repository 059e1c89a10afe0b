#include "language/caption.h"

#include "language/language.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace game {

void Caption::onUpdate() {
  if (shownGeneration_ != Language::current().generation()) apply();
}

void Caption::apply() {
  shownGeneration_ = Language::current().generation();
  if (auto* label = gameObject().get<engine::Text>()) label->text = fillPlaceholders(tr(key), arguments);
}

}  // namespace game
