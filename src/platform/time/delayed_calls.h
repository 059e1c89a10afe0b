#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/log/warn_once.h"

namespace engine {

class Behaviour;
class Clock;
class Log;

using CallId = uint64_t;  // 0 is never used, so it can stand for "no call"

// Calls that run after a delay of scaled game time: the named ones of Behaviour::invoke and
// the engine's own function calls. A call runs in the Scheduled phase of the first frame whose
// game time has reached its due time; calls due in the same frame run in due order, then in
// the order they were made.
//
// A delay of 0 made before the Scheduled phase runs in that phase of the same frame; one made
// during or after it (from another delayed call, a routine or a tween callback) runs in the
// next frame's Scheduled phase, so a call that re-schedules itself with delay 0 cannot loop
// within one frame.
class DelayedCalls {
 public:
  DelayedCalls(const Clock& clock, Log& log) : clock_(clock), log_(log) {}

  // Named calls. A name missing from the behaviour's methods() (or one that needs an
  // argument) is reported once per object and method, and the call is dropped.
  void invoke(Behaviour& owner, std::string_view method, float delaySeconds);
  void cancelInvoke(const Behaviour& owner, std::string_view method);
  // Cancels every named call of the behaviour (not engine calls made with after()).
  void cancelInvoke(const Behaviour& owner);
  bool isInvoking(const Behaviour& owner, std::string_view method) const;

  // An engine call tied to a component: dropped when that component or its object is
  // destroyed. An empty handle means no owner: the call always runs.
  CallId after(ComponentHandle owner, float delaySeconds, std::function<void()> action);
  void cancel(CallId id);

  size_t pendingCount() const;
  void runDue();

 private:
  struct Call {
    CallId id = 0;
    ComponentHandle owner;
    std::string method;  // empty for after()
    std::function<void()> action;
    double due = 0;
    bool pending = true;
  };

  CallId add(Call call, float delaySeconds, std::string_view what);
  std::vector<size_t> dueInOrder(CallId firstTooNew) const;
  void run(size_t index);

  const Clock& clock_;
  Log& log_;
  std::vector<Call> calls_;
  CallId nextId_ = 1;
  WarnOnce<> warned_;  // by object name and method
};

}  // namespace engine
