#pragma once

#include <cstdint>

namespace engine {

// The frame clock. Game time (deltaTime, time) is real frame time scaled by timeScale;
// timeScale 0 stops game time, fixed steps and game-time waits. Read inside FixedUpdate,
// deltaTime is the fixed step, as physics code expects.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr int kMaxFixedStepsPerFrame = 5;
  // A frame longer than this (a debugger stop, a slow load) counts as this long in game time.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
  // Game time since start, in seconds.
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double fixedTime() const { return fixedTime_; }
  double unscaledTime() const { return realtime_; }
  // The engine's real clock: the sum of real frame times (fixed in headless runs).
  double realtimeSinceStartup() const { return realtime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }
  // The frame being run, or between frames the last one run: what "wait until a later
  // frame" counts from.
  std::int64_t currentFrame() const {
    return inFrame_ ? std::int64_t(frameCount_) : std::int64_t(frameCount_) - 1;
  }
  // How far game time has run past the last fixed step, as a fraction of a step (0..1):
  // physics interpolates rendered poses by it.
  float fixedStepFraction() const { return float(accumulator_ / kFixedDeltaTime); }

 private:
  friend class World;
  float deltaTime_ = 0.f;
  float unscaledDeltaTime_ = 0.f;
  float timeScale_ = 1.f;
  double time_ = 0.0;
  double fixedTime_ = 0.0;
  double realtime_ = 0.0;
  double accumulator_ = 0.0;
  std::uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
  bool inFrame_ = false;
};

}  // namespace engine
