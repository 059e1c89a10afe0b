/*
 * Looks up each advertising text by its "ads." key through tr(), so a missing translation follows
 * the same fallback as other words.
 */
#include "language/advert_words.h"

#include "language/language.h"

namespace game {

engine::AdWords advertWords(engine::Engine& engine) {
  engine::AdWords words;
  words.sponsored = tr(engine, "ads.sponsored");
  words.action = tr(engine, "ads.action");
  words.closeHint = tr(engine, "ads.close_hint");
  words.personalised = tr(engine, "ads.personalised");
  words.nonPersonalised = tr(engine, "ads.non_personalised");
  return words;
}

}  // namespace game
