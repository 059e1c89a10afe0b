#include "platform/time/delayed_calls.h"

#include <algorithm>
#include <cmath>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/time/clock.h"

namespace engine {

namespace {

// Game time is a sum of float frame times; a call due at exactly 1 s must not slip a frame
// because sixty sixtieths added up to 0.99999994.
constexpr double kTimeSlack = 1e-5;

// Unity semantics: a delayed call still runs on a disabled behaviour or an inactive object,
// but not once the behaviour or its object has been destroyed (a destroy request counts).
bool ownerStillThere(const ComponentHandle& owner) {
  if (!owner.world()) return true;  // no owner: an engine call that always runs
  Component* c = owner.getBase();
  return c && !c->destroyPending() && !c->gameObject().destroyPending();
}

std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

void DelayedCalls::invoke(Behaviour& owner, std::string_view method, float delaySeconds) {
  const std::string objectName = owner.gameObject().name();
  const MethodTable::Entry* entry = owner.methods().find(method);
  if (!entry) {
    warned_(log_, objectName + '\n' + std::string(method),
            "invoke: " + quoted(objectName) + " has no method " + quoted(method) + "; the call is dropped");
    return;
  }
  if (entry->takesInt) {
    warned_(log_, objectName + '\n' + std::string(method),
            "invoke: method " + quoted(method) + " of " + quoted(objectName) +
                " needs an argument, which invoke cannot pass; "
                "the call is dropped");
    return;
  }
  Call call;
  call.owner = ComponentHandle(&owner);
  call.method = std::string(method);
  add(std::move(call), delaySeconds, "invoke of " + quoted(method) + " on " + quoted(objectName));
}

CallId DelayedCalls::after(ComponentHandle owner, float delaySeconds, std::function<void()> action) {
  Call call;
  call.owner = owner;
  call.action = std::move(action);
  return add(std::move(call), delaySeconds, "a delayed engine call");
}

CallId DelayedCalls::add(Call call, float delaySeconds, std::string_view what) {
  if (std::isnan(delaySeconds)) {
    log_.warning(std::string(what) + ": the delay is not a number; running it as soon as possible");
    delaySeconds = 0;
  }
  call.id = nextId_++;
  call.due = clock_.time() + std::max(0.0f, delaySeconds);
  calls_.push_back(std::move(call));
  return calls_.back().id;
}

void DelayedCalls::cancelInvoke(const Behaviour& owner, std::string_view method) {
  ComponentHandle handle(&owner);
  for (Call& call : calls_)
    if (call.pending && call.owner == handle && !call.method.empty() && call.method == method)
      call.pending = false;
}

void DelayedCalls::cancelInvoke(const Behaviour& owner) {
  ComponentHandle handle(&owner);
  for (Call& call : calls_)
    if (call.pending && call.owner == handle && !call.method.empty()) call.pending = false;
}

bool DelayedCalls::isInvoking(const Behaviour& owner, std::string_view method) const {
  ComponentHandle handle(&owner);
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
    return call.pending && call.owner == handle && !call.method.empty() && call.method == method;
  });
}

void DelayedCalls::cancel(CallId id) {
  for (Call& call : calls_)
    if (call.id == id) call.pending = false;
}

size_t DelayedCalls::pendingCount() const {
  return static_cast<size_t>(
      std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.pending; }));
}

void DelayedCalls::runDue() {
  // Calls made while these run get ids from here on and wait for the next frame.
  const CallId firstTooNew = nextId_;
  for (size_t index : dueInOrder(firstTooNew)) run(index);
  std::erase_if(calls_, [](const Call& c) { return !c.pending; });
}

std::vector<size_t> DelayedCalls::dueInOrder(CallId firstTooNew) const {
  std::vector<size_t> due;
  const double now = clock_.time() + kTimeSlack;
  for (size_t i = 0; i < calls_.size(); ++i)
    if (calls_[i].pending && calls_[i].id < firstTooNew && calls_[i].due <= now) due.push_back(i);
  std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
    const Call& ca = calls_[a];
    const Call& cb = calls_[b];
    return ca.due != cb.due ? ca.due < cb.due : ca.id < cb.id;
  });
  return due;
}

void DelayedCalls::run(size_t index) {
  Call& call = calls_[index];
  if (!call.pending) return;  // cancelled by a call that ran before it this frame
  call.pending = false;
  if (!ownerStillThere(call.owner)) return;
  // Copies: the call may schedule more calls, which can move calls_ around.
  if (call.method.empty()) {
    std::function<void()> action = std::move(call.action);
    action();
    return;
  }
  const std::string method = call.method;
  if (auto* behaviour = dynamic_cast<Behaviour*>(call.owner.getBase())) behaviour->callMethod(method);
}

}  // namespace engine
