#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// The garage's orbit camera: turns round its target when dragged, pinched or scrolled
// nearer and farther, and after `rotateOnOff` idle seconds eases into a slow turn by itself.
// Authored settings: "targetObject" (object path), "targetOffset", "averageDistance",
// "minDistance", "xSpeed", "ySpeed", "yMinLimit", "yMaxLimit", "zoomDampening",
// "rotateOnOff", "zoomMin", "zoomMax".
class CameraRotate : public engine::Component {
 public:
  engine::Ref<engine::Transform> targetObject;
  glm::vec3 targetOffset{0.f};
  float averageDistance = 5.f;
  float minDistance = 5.f;
  float xSpeed = 200.f;
  float ySpeed = 200.f;
  int yMinLimit = 5;
  int yMaxLimit = 35;
  float zoomDampening = 5.f;
  float rotateOnOff = 1.f;
  float zoomMin = 4.5f;
  float zoomMax = 7.f;
  bool drag = false;

  void Drag(float x, float y);
  // Moves the orbit nearer (negative) or farther, within [zoomMin, zoomMax].
  void Zoom(float metres);
  static float ClampAngle(float angle, float min, float max);
  void Show();
  void Hide();

  float xDeg() const { return xDeg_; }
  float yDeg() const { return yDeg_; }

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Start() override;
  void LateUpdate() override;

 private:
  void Apply(float lerp);

  std::string targetPath_;
  float xDeg_ = 0.f;
  float yDeg_ = 0.f;
  float idleTimer_ = 0.f;
  float idleSmooth_ = 0.f;
  glm::quat rotation_{1.f, 0.f, 0.f, 0.f};
  bool started_ = false;
};

}  // namespace game
