#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace vehicle {

class VPC_CarControllerV3;

enum class CameraMode { TPS = 0, FPS = 1, WHEEL = 2, FIXED = 3 };

// The chase camera of the player's car: a rig on this object (its Camera on the object or a
// child named "Camera"), with the chase view (TPS), the cockpit (FPS), a wheel view and a
// fixed roadside view. The field of view widens with speed from minimumFOV at rest to
// maximumFOV at `speedf` km/h; the chase view turns after the car with a rotation damping
// that eases towards targetMaxRotationDamping.
class VPC_Camera : public engine::Component {
 public:
  static engine::Ref<VPC_Camera> Instance;

  engine::Ref<engine::Camera> cam;
  engine::Ref<VPC_CarControllerV3> playerCar;
  CameraMode cameraMode = CameraMode::TPS;
  float minimumFOV = 58.f;
  float maximumFOV = 66.f;
  int speedf = 150;
  float targetMaxRotationDamping = 8.f;
  float rotationDamping = 8.f;
  float heightDamping = 5.f;
  // Chase view: distance behind, height above the car, and the angle round it (180 behind).
  // It looks at the point `lookAhead` metres past the car (along the view) and `lookHeight`
  // above the road, so the car sits in the lower third with the road ahead above it.
  float distance = 6.f;
  float height = 2.f;
  float angle = 180.f;
  float lookAhead = 5.f;
  float lookHeight = 0.f;
  std::vector<engine::Ref<engine::Transform>> lookatMe;

  // Binds to the car in `playerCar` (or the first car found) and snaps behind it.
  void GetPlayerCar();
  // The rig at the car's position with the car's rotation pitched down 10°.
  void SetStartCameraPos();
  // 0 chase view, 1 cockpit view.
  void InitCameraType(int t);
  // Toggles chase and cockpit.
  void PlayerChangeCamera();
  // A name tag to turn towards the camera and scale with distance, every second frame.
  void RegisterLookAtMeTran(engine::Transform& t);
  // Finish tour: every 3 s the next of chase (3.92, 1.14, 160), fixed, chase (3.06, 0.91,
  // 270), cockpit, chase (4.52, 1.38, 180), round and round.
  void AutoChange();
  void StopAutoChange();
  bool autoChanging() const { return IsSequenceRunning("AutoChange"); }
  int autoChangeStep() const { return autoStep_; }
  float currentFieldOfView() const { return fov_; }
  // The cockpit eye in the car's space: raised with the car's roof, so the bonnet fills at
  // most the bottom fifth of the view.
  glm::vec3 cockpitEye() const { return eye_; }

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void ApplyAutoStep(int step);
  engine::Sequence AutoChangeBody();
  void SnapFixedPoint();
  void PlaceEye();

  float yaw_ = 0.f;
  float currentHeight_ = 0.f;
  float fov_ = 50.f;
  int autoStep_ = -1;
  glm::vec3 fixedPoint_{0.f};
  glm::vec3 eye_{0.f, 1.15f, 0.1f};
  bool snapped_ = false;
};

}  // namespace vehicle
