/*
 * Starts sequences, resumes them when their waits are over and clears them away. A task ends in
 * two steps: a flag marks it finished or stopped, then Collect removes it once no start or pass is
 * in progress. depth_ counts those, because a resumed coroutine may itself start or stop tasks
 * while tasks_ is being walked.
 */
#include "engine/core/SequenceScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-7;
constexpr std::size_t kRoom = 32;  // tasks at once before the lists grow

// Destroying the outermost frame also ends nested ones, since an awaited Sequence lives in its
// parent's frame and destroys its own handle. Clearing `top` makes a repeated call do nothing.
void DestroyFrames(SequenceTask& t) {
  if (t.top) {
    t.top.destroy();
    t.top = {};
  }
}
}  // namespace

SequenceScheduler::SequenceScheduler(World& world) : world_(world) {
  tasks_.reserve(kRoom);
  spare_.reserve(kRoom);
}

SequenceScheduler::~SequenceScheduler() {
  for (auto& t : tasks_) DestroyFrames(*t);
}

void SequenceScheduler::Start(Component& owner, std::string_view name, Sequence sequence) {
  if (!sequence.valid()) return;
  std::unique_ptr<SequenceTask> task;
  if (!spare_.empty()) {
    task = std::move(spare_.back());
    spare_.pop_back();
  } else {
    task = std::make_unique<SequenceTask>();
  }
  task->world = &world_;
  task->owner = Ref<Component>(owner);
  task->name.assign(name);
  task->top = sequence.release();
  // Must precede the first resume: the awaitables find their task through the promise.
  task->top.promise().task = task.get();
  task->current = task->top;
  SequenceTask& ref = *task;
  tasks_.push_back(std::move(task));
  // Runs at once up to its first wait, as the game's sequences expect.
  ++depth_;
  Resume(ref);
  --depth_;
  Collect();
}

void SequenceScheduler::Stop(const Component& owner, std::string_view name) {
  for (auto& t : tasks_) {
    if (t->finished || t->stopped || t->name != name || t->owner.get() != &owner) continue;
    t->stopped = true;
    // A coroutine that stops its own task is still executing, so its frame stays until Resume gets
    // control back.
    if (!t->running) DestroyFrames(*t);
  }
  Collect();
}

void SequenceScheduler::StopAll(const Component& owner) {
  for (auto& t : tasks_) {
    if (t->finished || t->stopped || t->owner.get() != &owner) continue;
    t->stopped = true;
    if (!t->running) DestroyFrames(*t);
  }
  Collect();
}

bool SequenceScheduler::IsRunning(const Component& owner, std::string_view name) const {
  for (auto& t : tasks_)
    if (!t->finished && !t->stopped && t->name == name && t->owner.get() == &owner) return true;
  return false;
}

bool SequenceScheduler::Due(const SequenceTask& t) const {
  const Time& time = world_.time();
  // A wait set in frame 10 is not due before frame 11, even for zero seconds.
  if (time.currentFrame() <= t.wait.frame) return false;
  switch (t.wait.kind) {
    case SequenceWait::Kind::Frame:
      return true;
    case SequenceWait::Kind::GameTime:
      // The tolerance absorbs rounding: with `until` at 2.0, a clock at 1.99999995 is already due.
      return time.time() + kTimeEpsilon >= t.wait.until;
    case SequenceWait::Kind::RealTime:
      return time.realtimeSinceStartup() + kTimeEpsilon >= t.wait.until;
    case SequenceWait::Kind::Until:
      return !t.wait.predicate || t.wait.predicate();
  }
  return false;
}

void SequenceScheduler::Resume(SequenceTask& t) {
  t.running = true;
  t.current.resume();
  t.running = false;
  if (t.finished || t.stopped) DestroyFrames(t);
}

void SequenceScheduler::ResumeDue() {
  ++depth_;
  // Tasks started during this pass ran their first step already; they wait for a later frame.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
    SequenceTask& t = *tasks_[i];
    if (t.finished || t.stopped || t.running) continue;
    Component* owner = t.owner.get();
    if (!owner || !owner->sceneObject().activeInHierarchy()) {
      // An inactive owner ends the sequence for good; it does not pause it.
      t.stopped = true;
      DestroyFrames(t);
      continue;
    }
    if (Due(t)) Resume(t);
  }
  --depth_;
  Collect();
}

void SequenceScheduler::Collect() {
  // An outer Start or ResumeDue is still using its task, and its own Collect does the clearing
  // later.
  if (depth_ > 0) return;
  std::size_t kept = 0;
  for (auto& t : tasks_) {
    if ((t->finished || t->stopped) && !t->running) {
      DestroyFrames(*t);
      Recycle(std::move(t));
    } else {
      // Kept tasks move down in order: if B of A, B, C has ended, C moves to index 1 and `kept`
      // ends at 2.
      if (&tasks_[kept] != &t) tasks_[kept] = std::move(t);
      ++kept;
    }
  }
  tasks_.resize(kept);
}

void SequenceScheduler::Recycle(std::unique_ptr<SequenceTask> task) {
  if (spare_.size() >= kRoom) return;  // a burst of tasks: the rest are freed
  SequenceTask& t = *task;
  t.world = nullptr;
  t.owner = {};
  t.name.clear();
  t.top = {};
  t.current = {};
  t.wait.kind = SequenceWait::Kind::Frame;
  t.wait.until = 0.0;
  t.wait.frame = 0;
  // Releases whatever the predicate captured now, not when the task is next used.
  t.wait.predicate = nullptr;
  t.finished = t.stopped = t.running = false;
  spare_.push_back(std::move(task));
}

}  // namespace engine
