#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/time/coroutine.h"

namespace engine {

// What a suspended routine waits for. The scheduler reads it after each step.
struct RoutineWait {
  enum class Kind : uint8_t { NextFrame, ScaledSeconds, UnscaledSeconds };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
};

// `co_await wait(s)`: resumes once `s` seconds of scaled game time have passed, never in the
// frame it started waiting in (so wait(0) is the same as nextFrame()). Stands still at time
// scale 0.
struct WaitSeconds {
  float seconds = 0;
};
// `co_await waitUnscaled(s)`: the same in real time, for UI feedback that moves while paused.
struct WaitUnscaledSeconds {
  float seconds = 0;
};
// `co_await nextFrame()`: resumes in the Scheduled phase of the next frame, paused or not
// (per-frame hooks run at time scale 0 too).
struct NextFrame {};

inline WaitSeconds wait(float seconds) {
  return {seconds};
}
inline WaitUnscaledSeconds waitUnscaled(float seconds) {
  return {seconds};
}
inline NextFrame nextFrame() {
  return {};
}

// A timed routine: a C++20 coroutine started by Behaviour::startRoutine and owned by that
// behaviour. Its first step runs at once, up to its first co_await; later steps run in the
// Scheduled phase of the frame. Write routines as member functions of the behaviour:
//
//   Routine Blink::blink() {
//     while (true) {
//       sprite->setEnabled(!sprite->enabled());
//       co_await wait(0.5f);
//     }
//   }
//   ...  startRoutine(blink());
//
// Do not write them as capturing lambdas: the captures live in the lambda object, which is
// gone once startRoutine returns. Parameters are copied into the routine and are safe.
// Only the waits above can be awaited; anything else does not compile.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    // Suspended until started, so that building a Routine and starting it are separate steps.
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // Kept alive at the end so the scheduler, not the routine, frees the frame.
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    coro::suspend_always await_transform(WaitSeconds w) {
      wait = {RoutineWait::Kind::ScaledSeconds, w.seconds};
      return {};
    }
    coro::suspend_always await_transform(WaitUnscaledSeconds w) {
      wait = {RoutineWait::Kind::UnscaledSeconds, w.seconds};
      return {};
    }
    coro::suspend_always await_transform(NextFrame) {
      wait = {RoutineWait::Kind::NextFrame, 0};
      return {};
    }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  // A routine that was never started is freed without running.
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  // Hands the frame over to the scheduler, which frees it from then on.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }
  Handle handle_;
};

}  // namespace engine
