/*
 * Chooses a cream's mark from the file name of the picture its object shows, and switches the mark
 * child on or off to match. refresh() runs on creation and on every update, so it keeps two cached
 * answers: the mark for the last picture name, and the aid setting for the last settings change
 * count.
 */
#include "customers/colour_aid_mark.h"

#include "customers/order_kinds.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/image.h"
#include "state/player_choices.h"

namespace game {

namespace {
// An Image wins over a SpriteRenderer. The view points into the component's own string, so it
// holds only until that picture changes.
std::string_view pictureOf(const engine::GameObject& object) {
  if (auto* image = object.get<engine::Image>()) return image->sprite.picture;
  if (auto* sprite = object.get<engine::SpriteRenderer>()) return sprite->sprite.picture;
  return {};
}

void showPicture(engine::GameObject& object, const std::string& picture) {
  if (auto* image = object.get<engine::Image>(); image && image->sprite.picture != picture)
    image->sprite.picture = picture;
  if (auto* sprite = object.get<engine::SpriteRenderer>(); sprite && sprite->sprite.picture != picture)
    sprite->sprite.picture = picture;
}

bool startsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}
}  // namespace

// "art/" and ".svg" take 8 characters together, so the length test must come before the suffix is
// cut off, and the stem is what remains between them.
int creamShownBy(std::string_view picture) {
  if (!startsWith(picture, "art/") || picture.size() < 8 || picture.substr(picture.size() - 4) != ".svg")
    return 0;
  std::string_view stem = picture.substr(4, picture.size() - 8);
  bool creamPicture = false;
  for (std::string_view prefix : {"cream_", "card_cream_", "tub_", "bowl_layer_"})
    creamPicture = creamPicture || startsWith(stem, prefix);
  if (!creamPicture) return 0;
  // The cream is one of the name's words: "cream_cup_small_mango", "cream_cone_mint_2".
  size_t from = 0;
  // "cream_cup_small_mango" is tried as cream, cup, small, then mango, and the first word that
  // names a cream decides. Kinds start at 1 because 0 means no cream.
  while (from <= stem.size()) {
    size_t to = stem.find('_', from);
    std::string_view word =
        stem.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from);
    for (int kind = 1; kind < static_cast<int>(kCreamNames.size()); ++kind)
      if (word == kCreamNames[static_cast<size_t>(kind)]) return kind;
    if (to == std::string_view::npos) break;
    from = to + 1;
  }
  return 0;
}

std::string colourAidMarkPicture(int cream) {
  if (!isKind(cream)) return {};
  return "art/aid_mark_" + std::string(kCreamNames[static_cast<size_t>(cream)]) + ".svg";
}

void ColourAidMark::refresh() {
  engine::GameObject* shown = mark.get();
  if (!shown) return;
  std::string_view showing = pictureOf(gameObject());
  // Both strings start empty, which already agrees for an object without a picture: no name, no
  // mark.
  if (showing != seenPicture_) {
    seenPicture_ = showing;
    markPicture_ = colourAidMarkPicture(creamShownBy(showing));
  }
  // The setting is looked at only when the picture has a mark.
  bool on = !markPicture_.empty() && aidOn();
  if (on) showPicture(*shown, markPicture_);
  if (shown->activeSelf() != on) shown->setActive(on);
}

bool ColourAidMark::aidOn() {
  const engine::SettingsStore& settings = engine().settings();
  // settingsSeen_ starts at the largest value, so the first call reads the setting.
  if (settingsSeen_ != settings.changeCount()) {
    aidOn_ = colourAidOn(settings);
    settingsSeen_ = settings.changeCount();
  }
  return aidOn_;
}

}  // namespace game
