// Timed routines as C++20 coroutines: wait in scaled or real seconds, until a condition, a frame.
#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/BlockPool.h"

namespace keel {

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class Wait { None, ScaledSeconds, RealSeconds, Condition, Frame };

  struct promise_type {
    Wait wait = Wait::None;
    double resumeAt = 0;        // scaled or real time, by wait kind
    long long resumeFrame = 0;  // frame number for Wait::Frame
    std::function<bool()> condition;
    Handle child;  // a routine this one is awaiting

    // Frames come from the block pool: the routines started over and over in play (a worker's
    // walk, a crane's lift) take back the frames of those that ended.
    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      BlockPool::Give(frame, size);
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    ~promise_type() {
      if (child) child.destroy();
    }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it as a child; the awaiting routine goes on when it ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Waits a number of seconds of game time (affected by the time scale).
struct Seconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits a number of seconds of real time.
struct RealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the condition holds (checked once per frame).
struct Until {
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits for the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace keel
