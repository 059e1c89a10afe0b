#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "platform/ui/button.h"

namespace game {

// What a button made by a scene helper calls: a method of a behaviour, bound by member pointer so
// the compiler checks it. `name` is what messages call it; tests/scenes/button_bindings_test.cpp
// checks it against the behaviour's method table.
class OnClick {
 public:
  template <class T, class M>
  requires std::derived_from<T, M> OnClick(T& target, void (M::*method)(), std::string name)
      : bind_([&target, method, name = std::move(name)](engine::Button& button) {
          button.bind(static_cast<M&>(target), method, name);
        }) {}
  template <class T, class M>
  requires std::derived_from<T, M> OnClick(T& target, void (M::*method)(int), int argument, std::string name)
      : bind_([&target, method, argument, name = std::move(name)](engine::Button& button) {
          button.bind(static_cast<M&>(target), method, argument, name);
        }) {}

  void bindTo(engine::Button& button) const { bind_(button); }

 private:
  std::function<void(engine::Button&)> bind_;
};

}  // namespace game
