#include "language/caption_layout.h"

#include <algorithm>
#include <string>

#include "language/caption.h"
#include "language/language.h"
#include "platform/core/game_object.h"

namespace game {

namespace {
// Bold letters are about 0.55 of the font size wide.
constexpr float kLetterWidth = 0.55f;

// Letters rather than bytes: "Sí" is two letters wide, though three bytes long.
float letterCount(const std::string& text) {
  auto count = std::count_if(text.begin(), text.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
  return static_cast<float>(std::max<std::ptrdiff_t>(count, 1));
}
}  // namespace

void CaptionLayout::onUpdate() {
  if (shownGeneration_ != Language::of(engine()).generation()) apply();
}

void CaptionLayout::apply() {
  shownGeneration_ = Language::of(engine()).generation();
  engine::Text* label = caption.get();
  if (!label) return;
  // The label's own Caption may not have run yet this frame: the words first, then their room.
  if (auto* words = label->gameObject().get<Caption>()) words->apply();
  engine::Image* picture = icon.get();
  const engine::Vec2 size = buttonSize;
  float iconSize = size.y * 0.5f;
  // The caption takes the room right of the icon.
  float iconRoom = picture ? size.y * 0.5f + iconSize * 0.5f : 0;
  float textWidth = size.x - iconRoom - 36;
  float letters = letterCount(label->text);
  label->fontSize = std::min(size.y * 0.4f, textWidth / (kLetterWidth * letters));
  label->size = {textWidth, size.y * 0.7f};
  // Icon and caption stand together in the middle: a short word does not leave a wide gap
  // after the icon.
  float captionWidth = std::min(textWidth, kLetterWidth * label->fontSize * letters);
  float gap = picture ? size.y * 0.14f : 0;
  float group = (picture ? iconSize : 0) + gap + captionWidth;
  float left = -group * 0.5f;
  float textShift = 0;
  if (picture) {
    picture->size = {iconSize, iconSize};
    picture->gameObject().setLocalPosition({left + iconSize * 0.5f, size.y * 0.04f, 0});
    textShift = left + iconSize + gap + captionWidth * 0.5f;
  }
  label->gameObject().setLocalPosition({textShift, size.y * 0.04f, 0});
}

}  // namespace game
