#pragma once

#include <atomic>

namespace engine {

// A background scene load. progress runs 0..0.9 while the scene is prepared on a worker
// thread and holds at 0.9 until allowSceneActivation; activation happens on the main thread
// at a frame boundary, after which progress is 1 and isDone.
class AsyncOperation {
 public:
  float progress() const { return progress_.load(); }
  bool isDone() const { return done_.load(); }
  bool allowSceneActivation = true;

 private:
  friend class World;
  std::atomic<float> progress_{0.f};
  std::atomic<bool> prepared_{false};
  std::atomic<bool> done_{false};
};

}  // namespace engine
