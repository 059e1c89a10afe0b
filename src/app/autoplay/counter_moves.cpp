#include "app/autoplay/counter_moves.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/autoplay/counter_sights.h"
#include "app/autoplay/picture_kinds.h"
#include "app/autoplay/screen_view.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "presentation/camer_movement.h"

namespace app::autoplay {

namespace {

using engine::GameObject;
using engine::Vec2;

// A customer counts as seated once it has not moved for this long.
constexpr uint64_t kSeatedFrames = 20;

// Drags start low on the counter front, where nothing takes a tap.
constexpr float kDragRowY = 730;
constexpr float kLongestDrag = 1000;  // screen pixels
constexpr int kDragFrames = 14;
constexpr int kHoldFrames = 24;  // the view eases after the finger; let it catch up
constexpr uint64_t kPanRetryFrames = 120;

// Wiping: the towel goes up off the stain and back down onto it, again and again.
constexpr float kWipeLift = 150;  // screen pixels, more than the towel and stain together
constexpr int kWipeStrokeFrames = 4;
constexpr int kWipeStrokes = 10;

// A press for the view's pan: where nothing else takes it.
std::optional<Vec2> dragStart(engine::Engine& engine, float pixels) {
  float x = static_cast<float>(engine.screen().width) * 0.5f - pixels * 0.5f;
  for (float y : {kDragRowY, kDragRowY - 60})
    if (uncovered(engine, {x, y})) return Vec2{x, y};
  return std::nullopt;
}

Move panTowards(PlayContext& c, const View& now, float worldX, std::string what) {
  // A view that did not follow the last drag is held still for now (the game switches the
  // panning off while a finished ice cream waits); dragging it again and again is no use.
  PlayerMemory& memory = c.memory;
  if (memory.panAt != 0 && c.frame - memory.panAt < kPanRetryFrames &&
      std::abs(now.centreX - memory.panFromX) < 0.05f)
    return waitMove(kPanRetryFrames / 2, "the view does not move");
  Move m;
  m.what = std::move(what);
  m.aim = [&engine = c.engine, &memory, worldX]() -> std::optional<Gesture> {
    std::optional<View> view = viewOf(engine);
    if (!view) return std::nullopt;
    memory.panAt = engine.clock().frameCount();
    memory.panFromX = view->centreX;
    float target = std::clamp(worldX, game::CamerMovement::kLeftLimit, game::CamerMovement::kRightLimit);
    // The content follows the finger: to look further right, drag to the left.
    float pixels = std::clamp(-(target - view->centreX) * view->pixelsPerUnit, -kLongestDrag, kLongestDrag);
    if (std::abs(pixels) < 2) return std::nullopt;
    std::optional<Vec2> from = dragStart(engine, pixels);
    if (!from) return std::nullopt;
    return dragGesture(straightPath(*from, *from + Vec2{pixels, 0}, kDragFrames), kHoldFrames);
  };
  return m;
}

// A world object's tap point, if it is in view and no panel lies over it.
std::optional<Vec2> tapPointInView(engine::Engine& engine, GameObject& object) {
  std::optional<Vec2> at = screenPointOf(engine, object);
  if (!at || !onScreen(engine, *at, 20) || !uncovered(engine, *at)) return std::nullopt;
  return at;
}

Move deliver(PlayContext& c, GameObject& iceCream) {
  Move m;
  m.what = "deliver the ice cream";
  m.aim = [&engine = c.engine, ref = engine::ObjectRef(&iceCream)]() -> std::optional<Gesture> {
    GameObject* object = ref.get();
    std::optional<Vec2> at = object ? tapPointInView(engine, *object) : std::nullopt;
    if (!at) return std::nullopt;
    return tapGesture(*at);
  };
  return m;
}

Move wipe(PlayContext& c, GameObject& towel) {
  Move m;
  m.what = "wipe the table";
  m.aim = [&engine = c.engine, ref = engine::ObjectRef(&towel)]() -> std::optional<Gesture> {
    GameObject* object = ref.get();
    std::optional<Vec2> at = object ? tapPointInView(engine, *object) : std::nullopt;
    if (!at) return std::nullopt;
    std::vector<Vec2> path;
    Vec2 up = *at + Vec2{0, -kWipeLift};
    for (int stroke = 0; stroke < kWipeStrokes; ++stroke) {
      for (Vec2 p : straightPath(*at, up, kWipeStrokeFrames)) path.push_back(p);
      for (Vec2 p : straightPath(up, *at, kWipeStrokeFrames)) path.push_back(p);
    }
    path.insert(path.begin(), *at);
    return dragGesture(path, 2);
  };
  return m;
}

// Whether a tap at this world point would reach another customer as well: each customer tests
// its own tap area, so one tap there would take two orders.
bool reachesAnother(engine::Engine& engine, GameObject& customer, Vec2 worldPoint) {
  for (GameObject* other : customersWithOrders(engine)) {
    if (other == &customer) continue;
    auto* box = other->get<engine::BoxCollider2D>();
    if (box && box->boundsContain(worldPoint)) return true;
  }
  return false;
}

Move takeOrder(PlayContext& c, GameObject& customer) {
  Move m;
  m.what = "take the order of " + customer.name();
  m.aim = [&engine = c.engine, &memory = c.memory,
           ref = engine::ObjectRef(&customer)]() -> std::optional<Gesture> {
    GameObject* object = ref.get();
    auto* box = object ? object->get<engine::BoxCollider2D>() : nullptr;
    if (!box || !box->isActiveAndEnabled()) return std::nullopt;
    std::optional<Vec2> at = tapPointInView(engine, *object);
    GameObject* bubble = bubbleOf(*object);
    if (!at || !bubble) return std::nullopt;
    if (reachesAnother(engine, *object, box->worldBounds().centre())) return std::nullopt;
    game::OrderKinds order = orderShownBy(*bubble);
    if (!isComplete(order)) return std::nullopt;
    // What the bubble says is what the player will make.
    memory.order = order;
    return tapGesture(*at);
  };
  return m;
}

// Customers who have sat down (a walking one is a moving target).
std::vector<GameObject*> seatedCustomers(PlayContext& c) {
  std::vector<GameObject*> seated;
  for (GameObject* customer : customersWithOrders(c.engine)) {
    engine::Vec3 p = customer->position();
    // Measured in the world, so that the view's own pan does not count as the customer moving.
    if (c.steadiness.stillFrames(*customer, Vec2{p.x * 100, p.y * 100}, c.frame) >= kSeatedFrames)
      seated.push_back(customer);
  }
  return seated;
}

std::optional<Move> deliveryMove(PlayContext& c, const View& view) {
  std::vector<GameObject*> iceCreams = waitingIceCreams(c.engine);
  if (iceCreams.empty()) {
    c.memory.lettingItWait = false;
    c.memory.waitingSince.reset();
    return std::nullopt;
  }
  // A sloppy player sometimes leaves a finished ice cream standing for a while.
  double now = c.engine.clock().unscaledTime();
  if (!c.memory.waitingSince) {
    c.memory.waitingSince = now;
    c.memory.lettingItWait = c.dice.chance(c.style.lateDeliveryChance);
  }
  if (c.memory.lettingItWait) {
    if (now - *c.memory.waitingSince < c.style.lateDeliverySeconds) return std::nullopt;
    c.memory.lettingItWait = false;
  }
  GameObject* iceCream = nearestTo(iceCreams, view.centreX);
  if (view.sees(iceCream->position().x, 0.3f)) return deliver(c, *iceCream);
  return panTowards(c, view, iceCream->position().x, "look for the ice cream");
}

std::optional<Move> wipeMove(PlayContext& c, const View& view) {
  GameObject* towel = nearestTo(towelsOnStains(c.engine), view.centreX);
  if (!towel) return std::nullopt;
  if (view.sees(towel->position().x)) return wipe(c, *towel);
  return panTowards(c, view, towel->position().x, "go to the dirty table");
}

std::optional<Move> orderMove(PlayContext& c, const View& view) {
  std::vector<GameObject*> seated = seatedCustomers(c);
  if (seated.empty()) return std::nullopt;
  // Once chosen, a customer stays chosen while still waiting: no going back and forth.
  GameObject* customer = c.memory.chosenCustomer.get();
  if (std::find(seated.begin(), seated.end(), customer) == seated.end()) {
    // A skilled player serves whoever is closest; a sloppy one whoever catches the eye.
    if (c.style.servesNearestFirst)
      customer = nearestTo(seated, view.centreX);
    else
      customer = seated[static_cast<size_t>(c.dice.between(0, static_cast<int>(seated.size()) - 1))];
    c.memory.chosenCustomer = customer;
  }
  if (view.sees(customer->position().x)) return takeOrder(c, *customer);
  return panTowards(c, view, customer->position().x, "go to " + customer->name());
}

}  // namespace

Move counterMove(PlayContext& c) {
  std::optional<View> view = viewOf(c.engine);
  if (!view) return waitMove(5, "look around");
  if (auto m = deliveryMove(c, *view)) return *m;
  // A table left dirty keeps its seat from the next customer; a tidy player wipes it first.
  if (c.style.wipesAtOnce)
    if (auto m = wipeMove(c, *view)) return *m;
  if (auto m = orderMove(c, *view)) return *m;
  if (auto m = wipeMove(c, *view)) return *m;
  return waitMove(5, "wait for customers");
}

}  // namespace app::autoplay
