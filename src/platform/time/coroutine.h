#pragma once

// The coroutine library types under one name. The browser build's standard library (libc++ 13,
// shipped with Debian's emscripten) still keeps them in std::experimental; the compiler accepts
// either, so the routines are written once against this header.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
// The compiler (clang 14) warns that the experimental names will go; they are the only ones here.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
