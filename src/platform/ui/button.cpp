#include "platform/ui/button.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/engine.h"

namespace engine {

namespace {
// Time constants of the press feedback: in fast so the finger feels it, out a little slower.
constexpr float kPressInSeconds = 0.03f;
constexpr float kPressOutSeconds = 0.06f;

// An exponential approach eases out in both directions and never overshoots. A button at rest
// (most of them, every frame) is already there.
float approach(float value, float target, float timeConstant, float dt) {
  if (value == target && dt >= 0) return target;
  float next = target + (value - target) * std::exp(-dt / timeConstant);
  return std::fabs(next - target) < 0.01f ? target : next;
}
}  // namespace

Color Button::stateTint() const {
  // Not usable now: faded towards what lies behind it, light and calm, rather than darkened,
  // which reads as dirt on bright art.
  if (!interactable) return kDisabledTint;
  float shade = 1.0f - 0.15f * pressAmount;
  return {shade, shade, shade, 1.0f};
}

float Button::stateScale() const {
  return 1.0f - 0.08f * pressAmount;
}

Button& Button::bind(Behaviour& target, std::string method, std::optional<int> argument) {
  onClick.push_back({ComponentRef<Behaviour>(&target), std::move(method), argument});
  return *this;
}

std::optional<std::string> Button::problemOf(const Binding& binding) const {
  std::string head = "button '" + gameObject().name() + "': click method '" + binding.method + "' ";
  Behaviour* target = binding.target.get();
  if (!target) return head + "has no target (it was destroyed or never set)";
  if (binding.call) return std::nullopt;
  const MethodTable::Entry* entry = target->methods().find(binding.method);
  std::string where = "on '" + target->gameObject().name() + "'";
  if (!entry) return head + "does not exist " + where;
  if (entry->takesInt && !binding.argument) return head + where + " needs an int argument";
  return std::nullopt;
}

void Button::click() {
  // A click handler may change this button's bindings or destroy it: call from a copy.
  std::vector<Binding> bindings = onClick;
  Log& log = engine().log();
  for (const Binding& binding : bindings) {
    if (std::optional<std::string> problem = problemOf(binding)) {
      log.warning(*problem);
      continue;
    }
    Behaviour& target = *binding.target.get();
    if (binding.call)
      binding.call(target);
    else
      target.callMethod(binding.method, binding.argument);
  }
}

void Button::animate(float dt) {
  pressAmount =
      approach(pressAmount, pressed ? 1.0f : 0.0f, pressed ? kPressInSeconds : kPressOutSeconds, dt);
  noWiggle = std::fmax(0.0f, noWiggle - dt);
}

}  // namespace engine
