/*
 * Eases the brake lamps' glow towards a braking or idle level. Awake finds the controller and lamp
 * renderer; LateUpdate reads the brake input and writes the material only when the glow changes.
 */
#include "vehicle/car/CarLights.h"

#include <algorithm>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/car/CarParts.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace vehicle {

void CarLights::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "idleGlow", idleGlow);
  ctx.Read(s, "brakeGlow", brakeGlow);
}

void CarLights::Awake() {
  car_ = GetComponent<VPC_CarControllerV3>();
  if (engine::SceneObject* lamps = sceneObject().FindDescendant(car_parts::kBrakeLight))
    lamps_ = lamps->GetComponent<engine::MeshRenderer>();
}

void CarLights::LateUpdate() {
  engine::MeshRenderer* lamps = lamps_.get();
  if (!lamps) return;
  // Without a controller the lamps stay at idleGlow.
  const VPC_CarControllerV3* car = car_.get();
  // Braking, or holding the brake pedal while stopped: lamps at full.
  const bool braking = car && car->brakeInput > 0.1f;
  const float target = braking ? brakeGlow : idleGlow;
  // A 0.02 s frame covers 0.4 of the gap, so 0.9 heads for 3 through 1.74; from 0.05 s on it lands
  // at once.
  const float k = std::clamp(world().time().deltaTime() * 20.f, 0.f, 1.f);
  // The negative start value makes the first frame jump straight to the target.
  const float next = glow_ < 0.f ? target : glow_ + (target - glow_) * k;
  if (next == glow_) return;
  glow_ = next;
  if (engine::Material* m = lamps->material()) m->SetFloat("_Glow", glow_);
}

}  // namespace vehicle
