#pragma once

#include "engine/core/System.h"

namespace engine {

// Feeds the debug drawing (F3, --debug-draw) with what the engine knows of the scene: the
// collision shapes around the camera (static grey, bodies green, triggers yellow), every
// wheel's ray and ground contact, the contact points of the last step and each navigation
// agent's path. Costs nothing while the drawing is off. Game parts add their own lines
// through DebugDraw::AddSource (waypoints, AI rays, brake zones, trigger volumes).
class SceneDebugLines : public System {
 public:
  // Colliders are drawn within this distance of the camera (a track mesh is large).
  static constexpr float kColliderRadius = 120.f;

  void AfterLateUpdate(World& world) override;
};

}  // namespace engine
