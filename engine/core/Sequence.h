#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class World;
struct SequenceTask;

// A timed sequence: a C++20 coroutine run by the world's scheduler. Write steps separated by
//   co_await Wait(seconds);      // game time: stops while timeScale is 0
//   co_await WaitReal(seconds);  // real time
//   co_await NextFrame();
//   co_await WaitUntil(pred);    // checked once a frame
//   co_await OtherSequence();    // runs a nested sequence to its end
// and start it with Component::StartSequence(name, Body()). Note (g++ 12): a capturing lambda
// written inside a co_await expression is destroyed twice; build callables in a named local.
class Sequence {
 public:
  struct promise_type {
    SequenceTask* task = nullptr;
    std::coroutine_handle<> continuation;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  bool valid() const { return bool(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a sequence runs it inside the awaiting one until it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <typename P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    handle_.promise().task = parent.promise().task;
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// What a suspended sequence waits for; set by the awaitables below.
struct SequenceWait {
  enum class Kind { Frame, GameTime, RealTime, Until };
  Kind kind = Kind::Frame;
  double until = 0.0;
  std::int64_t frame = 0;  // the frame in which it suspended: resumes in a later one
  std::function<bool()> predicate;
};

namespace detail {
void SuspendTask(SequenceTask* task, std::coroutine_handle<> h, SequenceWait::Kind kind,
                 double seconds, std::function<bool()> predicate);
}

struct WaitAwaiter {
  SequenceWait::Kind kind;
  double seconds;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::SuspendTask(h.promise().task, h, kind, seconds, std::move(predicate));
  }
  void await_resume() const noexcept {}
};

// Waits `seconds` of game time (at least until the next frame).
inline WaitAwaiter Wait(double seconds) {
  return {SequenceWait::Kind::GameTime, seconds, {}};
}
// Waits `seconds` of real time, also while the game clock is frozen.
inline WaitAwaiter WaitReal(double seconds) {
  return {SequenceWait::Kind::RealTime, seconds, {}};
}
inline WaitAwaiter NextFrame() {
  return {SequenceWait::Kind::Frame, 0.0, {}};
}
// Resumes on the first later frame on which `predicate` holds.
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {SequenceWait::Kind::Until, 0.0, std::move(predicate)};
}

}  // namespace engine
