/*
 * Holds the coroutine side of timed sequences: who owns a frame, what happens when a sequence
 * ends, and what a suspended one waits for. A nested sequence shares its parent's task and resumes
 * that parent at its end. The outermost one marks the task finished instead.
 */
#include "engine/core/Sequence.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/World.h"

namespace engine {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // After an exception in a nested sequence the task is stopped, so its parent must not continue;
  // control returns to the code that resumed the task.
  if (p.continuation && !(p.task && p.task->stopped)) return p.continuation;
  if (p.task) p.task->finished = true;
  return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
  // Nothing may propagate out of a sequence: the whole task stops and the game goes on.
  Log::Error("a timed sequence failed with an exception; it is stopped");
  if (task) task->stopped = true;
}

namespace detail {

void SuspendTask(SequenceTask* task, std::coroutine_handle<> h, SequenceWait::Kind kind,
                 double seconds, std::function<bool()> predicate) {
  assert(task && "a sequence must be started through Component::StartSequence");
  const Time& t = task->world->time();
  // May belong to a nested sequence, so the next resume enters the innermost one directly.
  task->current = h;
  task->wait.kind = kind;
  task->wait.frame = t.currentFrame();
  task->wait.predicate = std::move(predicate);
  switch (kind) {
    case SequenceWait::Kind::GameTime:
      task->wait.until = t.time() + seconds;
      break;
    case SequenceWait::Kind::RealTime:
      task->wait.until = t.realtimeSinceStartup() + seconds;
      break;
    default:
      task->wait.until = 0.0;
  }
}

}  // namespace detail
}  // namespace engine
