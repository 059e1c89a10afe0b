#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// A pressable UI control on its object's Image rectangle. `interactable` false greys it out
// and ignores presses; the component's enabled flag off ignores presses while it is drawn as
// usual. A click (press and release over the button) calls each binding: a method of a
// behaviour by name, with no argument or one int.
class Button : public Cloneable<Button> {
 public:
  struct Binding {
    ComponentRef<Behaviour> target;
    std::string method;
    std::optional<int> argument;
  };

  ComponentFamily family() const override { return ComponentFamily::Button; }
  void visitRefs(RefVisitor& v) override {
    for (auto& b : onClick) v(b.target);
  }

  bool interactable = true;
  std::vector<Binding> onClick;
  // Hit area in reference pixels; zero means the size of the object's Image.
  Vec2 hitSize{0, 0};

  // Feedback state, driven by the UI system and read by the renderer.
  bool pressed = false;
  float pressAmount = 0;  // 0 = resting, 1 = fully pressed (eases back after release)
  float noWiggle = 0;     // > 0 while a press on a non-interactable button wiggles "no"

  Color stateTint() const;   // normal, pressed or disabled colour multiplier
  float stateScale() const;  // the squash of a press
};

}  // namespace engine
