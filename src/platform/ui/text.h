#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/text_align.h"
#include "platform/render/text_fit.h"

namespace engine {

// A text label on a canvas, centred on its object; sizes in reference pixels.
class Text : public Cloneable<Text> {
 public:
  ComponentFamily family() const override { return ComponentFamily::Renderer; }

  std::string text;
  float fontSize = 36;
  Color color{0.29f, 0.17f, 0.16f, 1};  // the warm dark of the style guide
  Vec2 size{400, 60};
  TextAlign alignment = TextAlign::Center;
  bool bold = true;
  float outlineWidth = 0;  // reference pixels; white text on pictures gets a dark outline
  Color outlineColor{0.29f, 0.17f, 0.16f, 1};
  // Drawn smaller when its words do not fit `size` (the rule is in render/text_fit.h).
  bool shrinkToFit = false;

  LabelBox labelBox() const { return {text, fontSize, size, bold}; }
};

}  // namespace engine
