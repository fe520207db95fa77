/*
 * Turns an object round a pivot each frame at a rate x that eases towards a goal set by touch or
 * by the idle spin.
 */
#include "game/garage/CarContainerRotate.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

void CarContainerRotate::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "vehicleRoot", rootPath_);
  ctx.Read(s, "cameraRotateSpeed", cameraRotateSpeed);
}

void CarContainerRotate::Start() {
  auto* o = rootPath_.empty() ? &sceneObject() : world().Find(rootPath_);
  if (o) vehicleRoot = engine::Ref<engine::Transform>(&o->transform());
}

void CarContainerRotate::Update() {
  // At 60 frames a second k is 0.05, so x closes a twentieth of the gap each frame; the cap
  // prevents overshoot on a long frame.
  const float k = std::min(1.f, world().time().deltaTime() * 3.f);
  auto* input = world().Service<engine::Input>();
  const int touches = input ? input->touchCount() : 0;
  // A single finger held still leaves x alone, so the turn goes on at its last rate.
  if (touches == 1) {
    const engine::Touch& t = input->GetTouch(0);
    if (t.phase == engine::TouchPhase::Moved) {
      const float target = std::clamp(t.deltaPosition.x, -2.f, 2.f) * cameraRotateSpeed * 2.f;
      x += (target - x) * k;
    }
  } else {
    x += (cameraRotateSpeed * 0.02f - x) * k;
  }
  if (auto* root = vehicleRoot.get()) transform().RotateAround(root->position(), {0, 1, 0}, x);
}

}  // namespace game
