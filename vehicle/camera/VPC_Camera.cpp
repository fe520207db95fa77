/*
 * Moves the camera rig in LateUpdate from the pose of the bound car, then sets the field of view
 * from its speed and turns the registered tags. Nothing moves until a car is bound. While snapped_
 * is false the next frame jumps straight to its target; after that the chase view eases from yaw_
 * and currentHeight_. The tour is a sequence that rewrites the view settings between waits.
 */
#include "vehicle/camera/VPC_Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace vehicle {

engine::Ref<VPC_Camera> VPC_Camera::Instance;

namespace {

// The remainder picks the shorter way round: from 350 to 10 the difference is 20, not -340, so
// halfway gives 360. The result is not wrapped.
float LerpAngle(float a, float b, float t) {
  float d = std::remainder(b - a, 360.f);
  return a + d * std::clamp(t, 0.f, 1.f);
}

// Degrees about the y axis: 0 along +z, 90 along +x.
float YawOf(const glm::vec3& f) {
  return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

void VPC_Camera::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  ctx.Read(s, "distance", distance);
  ctx.Read(s, "height", height);
  ctx.Read(s, "angle", angle);
  ctx.Read(s, "lookAhead", lookAhead);
  ctx.Read(s, "lookHeight", lookHeight);
  ctx.Read(s, "minimumFOV", minimumFOV);
  ctx.Read(s, "maximumFOV", maximumFOV);
  ctx.Read(s, "speedf", speedf);
  ctx.Read(s, "heightDamping", heightDamping);
  ctx.Read(s, "targetMaxRotationDamping", targetMaxRotationDamping);
  // speedf divides the car's speed in LateUpdate, so a bad value is reported and replaced.
  if (speedf <= 0) {
    ctx.Error("speedf must be above 0");
    speedf = 150;
  }
}

void VPC_Camera::Awake() {
  Instance = this;
  cam = GetComponent<engine::Camera>();
  if (!cam)
    if (engine::SceneObject* child = sceneObject().FindChild("Camera"))
      cam = child->GetComponent<engine::Camera>();
}

void VPC_Camera::OnDestroy() {
  // Another camera may have taken over Instance in its Awake; only the current holder clears it.
  if (Instance.get() == this) Instance.reset();
}

void VPC_Camera::GetPlayerCar() {
  // A car that is already bound is kept. The visit goes through all objects, so the first match
  // makes the callback skip the rest.
  if (!playerCar) {
    world().ForEachObject([&](engine::SceneObject& o) {
      if (playerCar || !o.activeInHierarchy() || !o.CompareTag("Player")) return;
      if (auto* c = o.GetComponent<VPC_CarControllerV3>()) playerCar = c;
    });
  }
  SetStartCameraPos();
}

void VPC_Camera::SetStartCameraPos() {
  VPC_CarControllerV3* car = playerCar.get();
  if (!car) return;
  engine::Transform& ct = car->transform();
  transform().SetPositionAndRotation(
      ct.position(), ct.rotation() * glm::angleAxis(glm::radians(10.f), glm::vec3(1.f, 0.f, 0.f)));
  // The chase view starts from the car's present heading and height, not from values left by an
  // earlier car.
  yaw_ = YawOf(ct.forward());
  currentHeight_ = ct.position().y + height;
  snapped_ = false;
  PlaceEye();
}

void VPC_Camera::PlaceEye() {
  // Default eye, kept when the car has no "Window" object with a usable mesh.
  eye_ = {0.f, 1.15f, 0.1f};
  VPC_CarControllerV3* car = playerCar.get();
  engine::SceneObject* window = car ? car->sceneObject().FindDescendant("Window") : nullptr;
  auto* glass = window ? window->GetComponent<engine::MeshRenderer>() : nullptr;
  engine::Mesh* mesh = glass ? glass->mesh() : nullptr;
  if (!mesh || mesh->bounds().empty()) return;
  // The cabin's glass says how tall the car is: the eye sits high under its roof.
  const glm::vec3 top = window->transform().localPosition() + mesh->bounds().max();
  // A glass top at 1.4 m puts the eye at about 1.29 m; below 1.25 m the minimum of 1.15 applies.
  eye_ = {0.f, std::max(1.15f, 0.92f * top.y), 0.45f};
}

void VPC_Camera::InitCameraType(int t) {
  cameraMode = t == 1 ? CameraMode::FPS : CameraMode::TPS;
  snapped_ = false;
}

void VPC_Camera::PlayerChangeCamera() {
  InitCameraType(cameraMode == CameraMode::TPS ? 1 : 0);
}

void VPC_Camera::RegisterLookAtMeTran(engine::Transform& t) {
  // Registering the same transform twice keeps one entry.
  for (auto& r : lookatMe)
    if (r.get() == &t) return;
  lookatMe.emplace_back(t);
}

void VPC_Camera::ApplyAutoStep(int step) {
  autoStep_ = step;
  switch (step) {
    case 0:
      distance = 3.92f, height = 1.14f, angle = 160.f, cameraMode = CameraMode::TPS;
      break;
    case 1:
      cameraMode = CameraMode::FIXED;
      // Snapped here because snapped_ is normally true during the tour, and LateUpdate would then
      // reuse the old point.
      SnapFixedPoint();
      break;
    case 2:
      distance = 3.06f, height = 0.91f, angle = 270.f, cameraMode = CameraMode::TPS;
      break;
    case 3:
      cameraMode = CameraMode::FPS;
      break;
    default:
      distance = 4.52f, height = 1.38f, angle = 180.f, cameraMode = CameraMode::TPS;
      break;
  }
}

engine::Sequence VPC_Camera::AutoChangeBody() {
  // Steps run 0 to 4 and start over; the sequence ends only when it is stopped.
  for (int step = 0;; step = (step + 1) % 5) {
    ApplyAutoStep(step);
    co_await engine::Wait(3.0);
  }
}

void VPC_Camera::AutoChange() {
  // Stopping first keeps two tours from running at once and restarts at step 0.
  StopSequence("AutoChange");
  StartSequence("AutoChange", AutoChangeBody());
}

void VPC_Camera::StopAutoChange() {
  StopSequence("AutoChange");
}

void VPC_Camera::SnapFixedPoint() {
  VPC_CarControllerV3* car = playerCar.get();
  if (!car) return;
  engine::Transform& ct = car->transform();
  // A point ahead of the car and to its side, so the car drives past it.
  fixedPoint_ = ct.position() + ct.forward() * 25.f + ct.right() * 7.f + glm::vec3(0.f, 2.5f, 0.f);
}

void VPC_Camera::LateUpdate() {
  VPC_CarControllerV3* car = playerCar.get();
  if (!car) return;
  float dt = world().time().deltaTime();
  engine::Transform& ct = car->transform();
  engine::Transform& rig = transform();
  glm::vec3 carPos = ct.position();
  // The clamp keeps a long frame from overshooting the target.
  rotationDamping += (targetMaxRotationDamping - rotationDamping) * std::clamp(2.f * dt, 0.f, 1.f);

  switch (cameraMode) {
    case CameraMode::TPS: {
      // An angle of 180 adds nothing and leaves the rig behind. With 270 a car facing +z gives yaw
      // 90, which puts the rig on its -x side.
      float wanted = YawOf(ct.forward()) + angle - 180.f;
      yaw_ = snapped_ ? LerpAngle(yaw_, wanted, rotationDamping * dt) : wanted;
      float wantedHeight = carPos.y + height;
      currentHeight_ = snapped_ ? currentHeight_ + (wantedHeight - currentHeight_) *
                                                       std::clamp(heightDamping * dt, 0.f, 1.f)
                                : wantedHeight;
      glm::quat yawRot = glm::angleAxis(glm::radians(yaw_), glm::vec3(0.f, 1.f, 0.f));
      glm::vec3 pos = carPos - yawRot * glm::vec3(0.f, 0.f, distance);
      pos.y = currentHeight_;
      rig.SetPosition(pos);
      glm::vec3 along = carPos - pos;
      along.y = 0.f;
      const float len = glm::length(along);
      // With the rig right above the car there is no direction to normalise, so the car's forward
      // is used.
      along = len > 1e-4f ? along / len : ct.forward();
      glm::vec3 target = carPos + along * lookAhead;
      target.y = carPos.y + lookHeight;
      rig.LookAt(target);
      break;
    }
    case CameraMode::FPS:
      rig.SetPositionAndRotation(ct.TransformPoint(eye_), ct.rotation());
      break;
    case CameraMode::WHEEL:
      rig.SetPositionAndRotation(ct.TransformPoint({-1.15f, 0.45f, 1.6f}), ct.rotation());
      break;
    case CameraMode::FIXED:
      if (!snapped_) SnapFixedPoint();
      rig.SetPosition(fixedPoint_);
      rig.LookAt(carPos + glm::vec3(0.f, 0.5f, 0.f));
      break;
  }
  snapped_ = true;

  // Wider view with speed.
  float t = car->CurrentSpeed / float(std::max(speedf, 1));
  // With the default settings, 75 km/h is half of speedf and gives 62 degrees; from 150 on it
  // stays at 66.
  fov_ = minimumFOV + (maximumFOV - minimumFOV) * std::clamp(t, 0.f, 1.f);
  if (engine::Camera* c = cam.get()) c->SetFieldOfView(fov_);

  if (world().time().frameCount() % 2 == 0) {
    glm::vec3 eye = rig.position();
    for (auto& ref : lookatMe) {
      engine::Transform* tag = ref.get();
      if (!tag) continue;
      glm::vec3 away = tag->position() - eye;
      float d = glm::length(away);
      // The tag's forward points away from the eye; at almost no distance the division is skipped.
      if (d > 1e-3f) tag->SetForward(away / d);
      // Up to 20 m the scale is 1, then it grows with distance, 3 at 60 m, so the tag keeps its
      // apparent size.
      float s = std::max(1.f, d / 20.f);
      tag->SetLocalScale(glm::vec3(s));
    }
    // Tags whose object is gone are dropped after the loop, since erasing inside it would break
    // the iteration.
    std::erase_if(lookatMe, [](const engine::Ref<engine::Transform>& r) { return !r; });
  }
}

}  // namespace vehicle
