/*
 * Loads a car's three named materials, and in the Garage scene adjusts its wheels on each physics
 * step. Configure fills the materials, Start fills the wheel list that FixedUpdate walks, and
 * SetCubeMap changes the window material if one was loaded.
 */
#include "game/race/PlayShare.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "vehicle/car/VPC_WheelCollider.h"

namespace game {
namespace {

// A missing key leaves `out` as it was; an unknown material name is reported and sets it to null.
void ReadMaterial(const nlohmann::json& s, engine::LoadContext& ctx, const char* key,
                  std::shared_ptr<engine::Material>& out) {
  std::string name;
  if (!ctx.Read(s, key, name)) return;
  auto* assets = ctx.world().Service<engine::RenderAssets>();
  if (!assets) {
    ctx.Error(fmt::format("'{}': no render assets to load material '{}' from", key, name));
    return;
  }
  out = assets->LoadMaterial(name);
  if (!out) ctx.Error(fmt::format("'{}': material '{}' not found", key, name));
}

}  // namespace

void PlayShare::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ReadMaterial(s, ctx, "bodyMaterial", bodyMaterial);
  ReadMaterial(s, ctx, "spoilerMaterial", spoilerMaterial);
  ReadMaterial(s, ctx, "chechuangMaterial", chechuangMaterial);
}

void PlayShare::Awake() {
  // Decided once, from the scene active at this moment; nothing here checks again later.
  SetEnabled(world().activeSceneName() == "Garage");
}

void PlayShare::Start() {
  std::vector<vehicle::VPC_WheelCollider*> found;
  sceneObject().GetComponentsInChildren(found, true);
  wheels.assign(found.begin(), found.end());
}

void PlayShare::FixedUpdate() {
  f += world().time().deltaTime();
  // Each Ref is resolved anew on every step, and one that gives null is skipped.
  for (auto& w : wheels)
    if (auto* wheel = w.get()) wheel->WheelHight();
}

void PlayShare::SetCubeMap(std::shared_ptr<engine::Texture> cm) {
  if (chechuangMaterial) chechuangMaterial->SetTexture("_ReflectionMap", std::move(cm));
}

}  // namespace game
