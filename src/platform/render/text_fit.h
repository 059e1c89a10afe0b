#pragma once

#include <functional>
#include <string_view>

#include "platform/core/math.h"

namespace engine {

// How a label that is too long for its box is drawn (so that a translation longer than the words
// it replaces still fits): its font shrinks in steps of 5 % of the size set, until the wrapped
// lines fit both the width and the height of the box, but never below 70 % of that size. A label
// that does not fit even then is drawn at 70 % and overflows; the language tests catch that.
inline constexpr float kShrinkStep = 0.05f;
inline constexpr float kSmallestShrink = 0.70f;

// What the rule needs of a label: its words, the size set, its box (reference pixels) and weight.
struct LabelBox {
  std::string_view text;
  float fontSize = 0;
  Vec2 size;
  bool bold = true;
};

struct LabelFit {
  float fontSize = 0;  // the size to draw at, reference pixels
  bool fits = false;   // the lines fit the box at that size
};

// `measureAt` gives the size, in reference pixels, of the label's lines wrapped to its width at
// a font size.
LabelFit fitLabel(const LabelBox& label, const std::function<Vec2(float fontSize)>& measureAt);

}  // namespace engine
