#pragma once

namespace engine {

class World;

// An engine module that takes part in the frame (input, physics, rendering, audio,
// automation). Systems are owned by the world, called in the order they were added and
// destroyed in reverse order.
class System {
 public:
  virtual ~System() = default;
  // Phase 1: before anything else in the frame (input polling).
  virtual void BeginFrame(World&) {}
  // Phase 2: after every component's FixedUpdate in one fixed step (the physics step and
  // its trigger and collision hooks).
  virtual void FixedStep(World&, float /*dt*/) {}
  // Phase 3, after every LateUpdate (automation scripts, audio bookkeeping).
  virtual void AfterLateUpdate(World&) {}
  // Phase 4: drawing.
  virtual void Render(World&) {}
  // Phase 5: after deferred destruction, at the frame boundary.
  virtual void EndFrame(World&) {}
  // The active scene's objects are about to be destroyed / a new scene was just activated.
  virtual void SceneUnloading(World&) {}
  virtual void SceneActivated(World&) {}
};

}  // namespace engine
