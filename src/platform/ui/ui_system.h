#pragma once

#include "platform/core/handle.h"

namespace engine {

class Engine;

// Places canvases in front of their cameras and keeps the UI's selected element.
class UiSystem {
 public:
  explicit UiSystem(Engine& engine) : engine_(engine) {}
  void layoutCanvases();
  ObjectRef selected() const { return selected_; }
  void setSelected(ObjectRef object) { selected_ = object; }

 private:
  Engine& engine_;
  ObjectRef selected_;
};

}  // namespace engine
