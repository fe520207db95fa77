#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// The photo mode's free camera, on the camera's object. Its parent carries the yaw, the
// camera its own pitch. A look drag (Down, Drag, Up) turns them; while the stick or the
// keys are held the camera flies along its own axes, in real time so a frozen race does
// not stop it. Keys: W A S D or the arrows fly, Q and E go down and up.
class Move : public engine::Component {
 public:
  static constexpr float kMaxPitch = 85.f;

  float sensitivityR = 0.2f;  // degrees per pixel of drag
  float moveSpeed = 0.3f;     // metres a second per unit of stick, over 50
  float f = 1.f;

  // The camera back under its parent, keeping its place.
  void Down();
  // The camera leaves its parent, and the parent moves to the camera.
  void Up();
  // Pixels since the last drag event: x turns the parent, y tilts the camera.
  void Drag(float x, float y);
  float pitch() const { return rotationY_; }

  void Start() override;
  void Update() override;

 private:
  glm::vec3 Flight() const;

  float rotationY_ = 0.f;
  engine::Ref<engine::Transform> parent_;
};

}  // namespace game
