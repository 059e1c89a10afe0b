#pragma once

#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace game {

// A parameterless notification with subscribe and unsubscribe. A copy of its owner starts with
// no subscribers: they subscribed to the original.
class Notification {
 public:
  using Id = int;
  Notification() = default;
  Notification(const Notification&) {}
  Notification& operator=(const Notification&) { return *this; }

  Id subscribe(std::function<void()> listener);
  void unsubscribe(Id id);
  bool hasSubscribers() const { return !listeners_.empty(); }
  void raise() const;

 private:
  std::vector<std::pair<Id, std::function<void()>>> listeners_;
  Id next_ = 1;
};

// Makes its object follow the pointer. On the towel (tag "towel") it switches the customer
// area's panning off while the towel is held and sends the towel home on release; on a table
// (tag "table") it does not move but flips the table top picture at each release.
class Drag : public engine::Cloneable<Drag, engine::Behaviour> {
 public:
  static constexpr int kHeldSortingOrder = 50;
  static constexpr int kRestingSortingOrder = 22;

  Notification ActionDownEvent;
  Notification ActionMoveEvent;
  Notification ActionUpEvent;
  engine::ObjectRef Cam;                 // the customer-area camera, whose panning the towel switches
  engine::Vec3 pos;                      // home: where the object was at the last press
  std::vector<engine::Sprite> TableTop;  // on a table: the pictures its top flips between
  engine::ObjectRef Top;                 // on a table: the top that shows them

  void onFirstFrame() override;
  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUp() override;

  void visitRefs(engine::RefVisitor& v) override {
    v(Cam);
    v(Top);
  }

 private:
  engine::Vec3 pointerWorldPoint() const;
  void setPanning(bool enabled);
  void setSortingOrder(int order);

  engine::Vec3 screenPoint;  // only its depth (0) is used
  engine::Vec3 offset;
  int counter = 0;
};

}  // namespace game
