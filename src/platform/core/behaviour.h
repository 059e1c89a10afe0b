#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace engine {

class Collider2D;
class Routine;
class Behaviour;

// The public methods of a behaviour that scenes bind by name: button clicks, animation events
// and named delayed calls. A method takes no argument or one int.
class MethodTable {
 public:
  struct Entry {
    std::string name;
    bool takesInt = false;
    std::function<void(Behaviour&, int)> call;
  };

  template <class T>
  MethodTable& add(std::string name, void (T::*method)()) {
    entries_.push_back(
        {std::move(name), false, [method](Behaviour& b, int) { (static_cast<T&>(b).*method)(); }});
    return *this;
  }
  template <class T>
  MethodTable& add(std::string name, void (T::*method)(int)) {
    entries_.push_back(
        {std::move(name), true, [method](Behaviour& b, int arg) { (static_cast<T&>(b).*method)(arg); }});
    return *this;
  }
  const Entry* find(std::string_view name) const;

 private:
  std::vector<Entry> entries_;
};

// A component with game logic. The engine calls its hooks in the order of the frame (see
// FramePhase in platform/engine.h): created once when its object is first active, first frame before its
// first per-frame step (never in the frame it was created in), then every frame while it is enabled and its
// object is active.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  // A copy starts its own life: it gets its own created and first-frame hooks.
  Behaviour(const Behaviour& other) : Component(other) {}

  ComponentFamily family() const override { return ComponentFamily::Behaviour; }

  virtual void onCreated() {}
  virtual void onFirstFrame() {}
  virtual void onUpdate() {}
  // Pointer events on this object's collider (main camera) or UI rectangle.
  virtual void onPointerDown() {}
  virtual void onPointerDrag() {}
  virtual void onPointerUp() {}
  // Physics events, delivered after the physics step.
  virtual void onContactBegin(Collider2D& /*other*/) {}
  virtual void onTriggerEnter(Collider2D& /*other*/) {}

  virtual const MethodTable& methods() const;
  // Calls a method of methods() by name; false when there is no such method or the
  // argument does not fit (the caller reports it).
  bool callMethod(std::string_view name, std::optional<int> arg = std::nullopt);

  // Named delayed calls of this behaviour's methods, in scaled game time.
  void invoke(std::string_view method, float delaySeconds);
  void cancelInvoke(std::string_view method);
  void cancelInvoke();
  bool isInvoking(std::string_view method) const;
  // Timed routines (coroutines) owned by this behaviour.
  void startRoutine(Routine routine);
  void stopAllRoutines();

  // Lifecycle bookkeeping, engine-internal.
  bool createdCalled() const { return createdCalled_; }
  bool firstFrameCalled() const { return firstFrameCalled_; }

 private:
  friend class World;
  friend class Engine;
  bool createdCalled_ = false;
  bool firstFrameCalled_ = false;
  uint64_t createdFrame_ = 0;
  uint64_t attachNumber_ = 0;  // counts up over the world's life: the order of family(Behaviour)
};

}  // namespace engine
