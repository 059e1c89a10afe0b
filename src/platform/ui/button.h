#pragma once

#include <functional>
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
// behaviour, with no argument or one int. Code binds by member pointer, so the compiler checks
// the method; a binding by name goes through the behaviour's method table and is checked when
// the scene is built and tested (problemOf), not only when clicked.
class Button : public Cloneable<Button> {
 public:
  struct Binding {
    ComponentRef<Behaviour> target;
    std::string method;  // named in messages; a binding without `call` is called by this name
    std::optional<int> argument;
    // Set when bound by member pointer: called directly on the target.
    std::function<void(Behaviour&)> call;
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
  float noWiggle = 0;     // seconds of "no" wiggle left after a press on a non-interactable button

  Color stateTint() const;  // normal, pressed or disabled colour multiplier
  static constexpr Color kDisabledTint{0.96f, 0.95f, 0.94f, 0.55f};
  float stateScale() const;  // the squash of a press

  // Takes presses: the component is enabled, its object active and it is interactable.
  bool acceptsPresses() const { return isActiveAndEnabled() && interactable; }
  // Adds a binding by name; returns *this so a scene can chain several.
  Button& bind(Behaviour& target, std::string method, std::optional<int> argument = std::nullopt);
  // Adds a binding by member pointer; `name` is what messages call the method.
  template <class T>
  Button& bind(T& target, void (T::*method)(), std::string name) {
    onClick.push_back({ComponentRef<Behaviour>(&target), std::move(name), std::nullopt,
                       [method](Behaviour& b) { (static_cast<T&>(b).*method)(); }});
    return *this;
  }
  template <class T>
  Button& bind(T& target, void (T::*method)(int), int argument, std::string name) {
    onClick.push_back({ComponentRef<Behaviour>(&target), std::move(name), argument,
                       [method, argument](Behaviour& b) { (static_cast<T&>(b).*method)(argument); }});
    return *this;
  }
  // Why the binding cannot be called now (no target, no such method, a missing argument);
  // nothing when it can.
  std::optional<std::string> problemOf(const Binding& binding) const;
  // Calls every binding; a binding that cannot be called logs one warning and the rest still run.
  void click();
  static constexpr float kNoWiggleSeconds = 0.3f;
  void startNoWiggle() { noWiggle = kNoWiggleSeconds; }
  // Eases pressAmount towards `pressed` and lets the wiggle die out, in unscaled seconds so
  // that buttons answer even while the game is paused.
  void animate(float unscaledDelta);
};

}  // namespace engine
