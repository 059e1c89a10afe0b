#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace game {

// Keeps a customer's order bubble whole on screen at the counter. A customer seated at the edge
// of the view would show half a bubble; the bubble slides sideways along the top of its customer
// until it fits, at most kMostShift of its own width (enough for any customer at least half in
// view), so a customer who is mostly out of view takes the bubble along rather than leaving it
// floating at the edge. It only moves the bubble
// while it hangs on its customer and the counter is what the player sees; anywhere else (at the
// stations, on its way there) it leaves the bubble where others put it.
class BubbleInView : public engine::Cloneable<BubbleInView, engine::Behaviour> {
 public:
  engine::ObjectRef customerScene;  // the customer area, whose camera is the counter's view
  engine::ObjectRef customer;       // the bubble's own customer

  static constexpr float kMarginOfView = 0.02f;  // of the view width, kept clear at each side
  static constexpr float kMostShift = 0.8f;

  void onUpdate() override;
  void visitRefs(engine::RefVisitor& v) override {
    v(customerScene);
    v(customer);
  }

  // The sideways shift that brings [left, right] into [viewLeft, viewRight], no more than `most`
  // either way (0 when it fits, or when it is wider than the view).
  static float shiftInto(float left, float right, float viewLeft, float viewRight, float most);

 private:
  engine::Vec3 placed_{};  // where this behaviour last put the bubble
  float shift_ = 0;        // and how far that was from where it belongs
  bool moved_ = false;
};

}  // namespace game
