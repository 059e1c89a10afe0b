#include "language/advert_words.h"

#include "language/language.h"

namespace game {

engine::AdWords advertWords() {
  engine::AdWords words;
  words.sponsored = tr("ads.sponsored");
  words.action = tr("ads.action");
  words.closeHint = tr("ads.close_hint");
  words.personalised = tr("ads.personalised");
  words.nonPersonalised = tr("ads.non_personalised");
  return words;
}

}  // namespace game
