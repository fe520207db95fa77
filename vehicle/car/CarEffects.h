#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class SceneObject;
class SkidMarks;
}  // namespace engine

namespace vehicle {

class VPC_CarControllerV3;

// What a car leaves behind on the road: tyre smoke and skid marks where a wheel slides or
// spins, sparks where the body scrapes a wall, a soft contact shadow under it, and the two
// nitro flames. Reads slip and ground contact from the car controller's wheels every frame.
// Needs the car controller's node names (the four wheels, optionally Flame1 and Flame2, and
// Exhaust1 / Exhaust2 where the flames leave the pipes);
// makes its emitters from effect templates when it wakes, and shares the scene's one
// SkidMarks (made on first need).
// Authored settings: "smoke", "sparks", "flame1", "flame2" (template names; "" for none),
// "shadowSize" [width, length] (m), "tyreWidth" (m).
class CarEffects : public engine::Component {
 public:
  std::string smokeTemplate = "FX_TyreSmoke";
  std::string sparksTemplate = "FX_ScrapeSparks";
  std::string flameTemplates[2] = {"FX_NitroFlame", "FX_NitroFlameBig"};
  float shadowWidth = 2.2f;
  float shadowLength = 4.8f;
  float tyreWidth = 0.24f;

  // The nitro flames: 1 the tank boost's, 2 the bottle's; `intensity` 0..2 scales their
  // size and rate. Showing or hiding the Flame1 / Flame2 objects does the same at 1.
  void SetNitroFlame(int flame, bool on, float intensity = 1.f);
  // How hard each wheel slides (0 gripping .. 1 and more), as of the last frame.
  float slide(int wheel) const { return slide_[static_cast<std::size_t>(wheel)]; }
  engine::ParticleSystem* smoke() const;
  engine::ParticleSystem* sparks() const;
  engine::ParticleSystem* flame(int flame) const;  // 1 or 2
  engine::SkidMarks* skidMarks() const;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void OnCollisionEnter(engine::Collision& collision) override;

 private:
  engine::ParticleSystem* MakeEmitter(const std::string& name, engine::SceneObject* parent);
  void Scrape(float dt);
  float Random01();

  engine::Ref<VPC_CarControllerV3> car_;
  engine::Ref<engine::ParticleSystem> smoke_, sparks_;
  std::array<engine::Ref<engine::SceneObject>, 2> flames_;
  // Per flame, one emitter at each exhaust (Exhaust1, Exhaust2), or one at the flame's node.
  std::array<std::array<engine::Ref<engine::ParticleSystem>, 2>, 2> flameFx_;
  engine::Ref<engine::SkidMarks> skid_;
  std::array<int, 4> tracks_{-1, -1, -1, -1};
  std::array<float, 4> slide_{};
  std::array<float, 4> smokeOwed_{};
  float sparksOwed_ = 0.f;
  float scrapeTime_ = 0.f;  // seconds the body keeps looking for the wall it touched
  glm::vec3 scrapeNormal_{0.f};
  std::uint32_t random_ = 0x2545f491u;
};

}  // namespace vehicle
