#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {

class Component;
class World;

struct SequenceTask {
  World* world = nullptr;
  Ref<Component> owner;
  std::string name;
  Sequence::Handle top;
  std::coroutine_handle<> current;  // the innermost suspended coroutine
  SequenceWait wait;
  bool finished = false;
  bool stopped = false;
  bool running = false;
};

// Runs the timed sequences of all components: resumes each whose wait is over, once a frame
// after Update. Tasks are stopped by owner and name, or with their owner. Ended tasks are kept
// for reuse, so starting a sequence in a steady frame allocates only its coroutine frame.
class SequenceScheduler {
 public:
  explicit SequenceScheduler(World& world);
  ~SequenceScheduler();

  void Start(Component& owner, std::string_view name, Sequence sequence);
  void Stop(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);
  bool IsRunning(const Component& owner, std::string_view name) const;
  void ResumeDue();
  std::size_t count() const { return tasks_.size(); }

 private:
  bool Due(const SequenceTask& t) const;
  void Resume(SequenceTask& t);
  void Collect();
  void Recycle(std::unique_ptr<SequenceTask> task);

  World& world_;
  std::vector<std::unique_ptr<SequenceTask>> tasks_;
  std::vector<std::unique_ptr<SequenceTask>> spare_;  // ended, cleared, ready for Start
  int depth_ = 0;
};

}  // namespace engine
