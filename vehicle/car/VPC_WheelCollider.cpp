/*
 * Links a physics wheel to its visible model and reports ground contact. While the car drives,
 * FixedUpdate copies contact from the physics wheel and LateUpdate copies its pose to the model;
 * for a kinematic car, WheelHight does both jobs with its own ray. Both paths write isGround, so
 * it holds the result of whichever ran last.
 */
#include "vehicle/car/VPC_WheelCollider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace vehicle {

void VPC_WheelCollider::Awake() {
  wheelCollider = GetComponent<engine::WheelCollider>();
  if (!wheelCollider) wheelCollider = &sceneObject().AddComponent<engine::WheelCollider>();
  if (engine::SceneObject* model = sceneObject().FindChild("Model")) {
    wheelModel = &model->transform();
    // Taken before this component moves the model, since WheelHight eases back to this local
    // position.
    modelRest_ = model->transform().localPosition();
  }
}

void VPC_WheelCollider::SetBrakeTorque(float torque) {
  if (auto* w = wheel()) w->brakeTorque = std::max(torque, 0.f);
}

float VPC_WheelCollider::brakeTorque() const {
  return wheel() ? wheel()->brakeTorque : 0.f;
}

void VPC_WheelCollider::FixedUpdate() {
  if (auto* w = wheel()) isGround = w->isGrounded();
}

void VPC_WheelCollider::LateUpdate() {
  engine::WheelCollider* w = wheel();
  engine::Transform* model = wheelModel.get();
  // A car on show (kinematic, no driving) has its wheels placed by WheelHight instead.
  engine::Rigidbody* rb = w ? w->attachedRigidbody() : nullptr;
  if (!w || !model || !w->isActiveAndEnabled() || !rb || rb->isKinematic()) return;
  // Headless nobody sees the wheel model: it is left where it is.
  if (shown_ < 0) {
    const engine::Renderer* renderer = world().GetSystem<engine::Renderer>();
    shown_ = renderer && renderer->headless() ? 0 : 1;
  }
  // The renderer check is cached, and a world without a renderer counts as shown.
  if (shown_ == 0) return;
  glm::vec3 p;
  glm::quat q;
  w->GetWorldPose(p, q);
  model->SetPositionAndRotation(p, q);
}

void VPC_WheelCollider::WheelHight() {
  engine::WheelCollider* w = wheel();
  engine::Transform* model = wheelModel.get();
  if (!w || !model) return;
  engine::Physics* physics = engine::Physics::Of(world());
  engine::Transform& t = transform();
  glm::vec3 top = t.position() + t.rotation() * w->center;
  glm::vec3 down = -t.up();
  engine::RaycastHit hit;
  // With 0.2 of suspension travel and a radius of 0.35 the ray reaches 0.55; a hit at 0.45 puts
  // the model's centre 0.10 below the top point.
  float reach = w->suspensionDistance + w->radius;
  // The car's own colliders do not count as ground.
  bool grounded = physics && physics->Raycast(top, down, hit, reach, engine::kAllLayers,
                                              engine::TriggerQuery::Ignore, w->attachedRigidbody());
  if (grounded) {
    model->SetPosition(hit.point - down * w->radius);
  } else {
    // At 60 frames per second k is about 0.17 of the remaining gap; the clamp stops frames longer
    // than 0.1 s from overshooting the rest position.
    float k = std::clamp(10.f * world().time().deltaTime(), 0.f, 1.f);
    model->SetLocalPosition(glm::mix(model->localPosition(), modelRest_, k));
  }
  isGround = grounded;
}

}  // namespace vehicle
