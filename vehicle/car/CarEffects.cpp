/*
 * Turns wheel slip and wall contact into smoke, skid marks and sparks, and drives the nitro
 * flames. Configure has to run before Awake, which builds the emitters and the shadow patch from
 * the settings; Start then looks up the car controller and opens a skid track per wheel.
 * LateUpdate works out how hard each wheel slides, feeds that to smoke and marks, and ends with
 * Scrape, which carries on what OnCollisionEnter began through scrapeTime_ and scrapeNormal_.
 * Fractions of a particle are carried from frame to frame, so emission follows time rather than
 * frame count.
 */
#include "vehicle/car/CarEffects.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/SkidMarks.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/car/VPC_WheelCollider.h"

namespace vehicle {
namespace {

// Sideways slip (radians) and forward slip ratio a tyre takes before it starts to slide
// visibly, and the extra slip over which it reaches a full slide.
constexpr float kSideSlipStart = 0.14f, kSideSlipFull = 0.35f;
constexpr float kSpinStart = 0.3f, kSpinFull = 0.6f;
constexpr float kSmokePerSecond = 44.f;  // per wheel at a full slide
constexpr float kSkidFrom = 0.2f;        // slide that marks the road
constexpr float kScrapeSparksPerSecond = 160.f;

}  // namespace

engine::ParticleSystem* CarEffects::smoke() const {
  return smoke_.get();
}
engine::ParticleSystem* CarEffects::sparks() const {
  return sparks_.get();
}
// Gives the emitter of the first exhaust only; a number other than 1 or 2 gives null.
engine::ParticleSystem* CarEffects::flame(int flame) const {
  return flame == 1 || flame == 2 ? flameFx_[static_cast<std::size_t>(flame - 1)][0].get()
                                  : nullptr;
}
engine::SkidMarks* CarEffects::skidMarks() const {
  return skid_.get();
}

void CarEffects::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  ctx.Read(s, "smoke", smokeTemplate);
  ctx.Read(s, "sparks", sparksTemplate);
  ctx.Read(s, "flame1", flameTemplates[0]);
  ctx.Read(s, "flame2", flameTemplates[1]);
  glm::vec2 shadow(shadowWidth, shadowLength);
  if (ctx.Read(s, "shadowSize", shadow)) {
    // Both sides must pass before either is stored, so a rejected pair leaves the earlier size in
    // place.
    if (shadow.x <= 0.f || shadow.y <= 0.f)
      ctx.Error(fmt::format("shadowSize [{}, {}] must be above 0", shadow.x, shadow.y));
    else
      shadowWidth = shadow.x, shadowLength = shadow.y;
  }
  ctx.Read(s, "tyreWidth", tyreWidth);
  tyreWidth = std::clamp(tyreWidth, 0.05f, 0.6f);
}

engine::ParticleSystem* CarEffects::MakeEmitter(const std::string& name,
                                                engine::SceneObject* parent) {
  // An empty name switches the effect off without a warning.
  if (name.empty()) return nullptr;
  engine::SceneObject* o = world().Instantiate(name, parent);
  if (!o) return nullptr;  // logged, and kept in the load errors
  auto* ps = o->GetComponent<engine::ParticleSystem>();
  if (!ps)
    engine::Log::Warn("car '{}': effect template '{}' has no ParticleSystem at its root",
                      sceneObject().name(), name);
  return ps;
}

void CarEffects::Awake() {
  engine::SceneObject& car = sceneObject();
  smoke_ = MakeEmitter(smokeTemplate, &car);
  sparks_ = MakeEmitter(sparksTemplate, &car);
  const char* flameNames[2] = {"Flame1", "Flame2"};
  engine::SceneObject* pipes[2] = {car.FindDescendant("Exhaust1"), car.FindDescendant("Exhaust2")};
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* node = car.FindDescendant(flameNames[i]);
    // Without its node a flame gets no emitters, and SetNitroFlame then has nothing to change for
    // it.
    if (!node) continue;
    const auto f = static_cast<std::size_t>(i);
    flames_[f] = node;
    // The node's own stand-in mesh gives way to the flame.
    if (auto* r = node->GetComponent<engine::MeshRenderer>()) r->SetVisible(false);
    for (std::size_t k = 0; k < 2; ++k) {
      // The second emitter exists only for a second exhaust. If Exhaust1 is missing, the first one
      // keeps the position it was created with.
      if (k == 1 && !pipes[1]) break;
      engine::ParticleSystem* fx = MakeEmitter(flameTemplates[i], node);
      flameFx_[f][k] = fx;
      // The emitter is a child of the flame node, so the pipe's world position has to be converted
      // into that node's space.
      if (fx && pipes[k])
        fx->transform().SetLocalPosition(
            node->transform().InverseTransformPoint(pipes[k]->transform().position()));
    }
  }
  // The contact shadow: a soft dark patch on the road under the body.
  engine::RenderAssets* assets = world().Service<engine::RenderAssets>();
  std::shared_ptr<engine::Shader> shader = assets ? assets->FindShader("ContactShadow") : nullptr;
  // Without the render assets or the shader the car simply has no contact shadow.
  if (shader) {
    engine::SceneObject& patch = world().CreateObject("ContactShadow", &car);
    patch.transform().SetLocalPosition({0.f, 0.03f, 0.f});
    patch.transform().SetLocalScale({shadowWidth / 10.f, 1.f, shadowLength / 10.f});
    patch.AddComponent<engine::MeshFilter>().SetSharedMesh(assets->GetMesh("Plane"));
    patch.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        std::make_shared<engine::Material>(shader, "contact shadow"));
  }
  // Seeds Random01 from the car's name, so cars with different names normally spray differently.
  // The low bit is forced on because a xorshift state of zero would stay zero.
  std::uint32_t h = 2166136261u;
  for (char c : car.name()) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  random_ = h | 1u;
}

void CarEffects::Start() {
  car_ = GetComponent<VPC_CarControllerV3>();
  // Without the controller LateUpdate returns early, so smoke, marks and scraping stop, but the
  // shower in OnCollisionEnter still works.
  if (!car_)
    engine::Log::Warn("car '{}': CarEffects needs a VPC_CarControllerV3 beside it",
                      sceneObject().name());
  skid_ = world().FindObjectOfType<engine::SkidMarks>();
  if (!skid_) {
    engine::SceneObject& marks = world().CreateObject("SkidMarks");
    skid_ = &marks.AddComponent<engine::SkidMarks>();
  }
  for (int& t : tracks_) t = skid_->OpenTrack();
}

// LateUpdate no longer feeds the tracks while disabled, so they are broken here but stay open for
// later use.
void CarEffects::OnDisable() {
  if (skid_)
    for (int t : tracks_) skid_->Break(t);
}

// The SkidMarks object is shared and not owned by the car, so the car gives its four tracks back.
void CarEffects::OnDestroy() {
  if (skid_)
    for (int& t : tracks_) skid_->CloseTrack(t), t = -1;
}

void CarEffects::SetNitroFlame(int flame, bool on, float intensity) {
  if (flame < 1 || flame > 2) return;
  const auto i = static_cast<std::size_t>(flame - 1);
  intensity = std::clamp(intensity, 0.f, 2.f);
  for (auto& ref : flameFx_[i])
    if (engine::ParticleSystem* fx = ref.get()) {
      fx->rateMultiplier = intensity;
      // Size goes from 0.6 at intensity 0 through 1 at 1 to 1.4 at 2, while the rate goes all the
      // way down to 0.
      fx->sizeMultiplier = 0.6f + 0.4f * intensity;
    }
  if (engine::SceneObject* node = flames_[i].get()) node->SetActive(on);
}

void CarEffects::LateUpdate() {
  VPC_CarControllerV3* car = car_.get();
  if (!car) return;
  const float dt = world().time().deltaTime();
  // With no time passed, slide_ keeps the values of the last frame that ran.
  if (dt <= 0.f) return;
  engine::Rigidbody* body = car->rigid.get();
  const glm::vec3 carVel = body ? body->velocity() : glm::vec3(0.f);
  const float speed = glm::length(carVel);
  // Low quality thins the smoke like every emitter's rate.
  const float share = smoke_ ? smoke_->qualityShare() * smoke_->rateMultiplier : 0.f;
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    VPC_WheelCollider* w = car->Wheel(i);
    engine::WheelHit hit;
    // The pointer tests must come first, and hit is used only once GetGroundHit has filled it. A
    // wheel off the ground reads as gripping and its mark is interrupted.
    if (!w || !w->isGround || !w->wheel() || !w->wheel()->GetGroundHit(hit)) {
      slide_[k] = 0.f;
      if (skid_) skid_->Break(tracks_[k]);
      continue;
    }
    // Sliding sideways counts once the car moves; spinning (or locked) wheels at any speed.
    const float side =
        speed > 2.f ? std::max(0.f, std::abs(car->SidewaysSlip(i)) - kSideSlipStart) / kSideSlipFull
                    : 0.f;
    const float spin = std::max(0.f, std::abs(car->ForwardSlip(i)) - kSpinStart) / kSpinFull;
    // A sideways slip of 0.28 gives 0.4 and a forward slip of 0.6 gives 0.5, together 0.9; the cap
    // bounds smoke when both are large.
    slide_[k] = std::min(side + spin, 1.5f);
    if (smoke_ && slide_[k] > 0.05f) {
      // At a full slide, share 1 and a 0.02 s frame, a rear wheel owes 0.88 of a particle and a
      // front wheel 0.352; whole ones are emitted and the rest waits.
      smokeOwed_[k] += kSmokePerSecond * share * slide_[k] * dt * (i >= 2 ? 1.f : 0.4f);
      while (smokeOwed_[k] >= 1.f) {
        smokeOwed_[k] -= 1.f;
        const glm::vec3 jitter{Random01() - 0.5f, Random01() * 0.3f, Random01() - 0.5f};
        smoke_->EmitAt(hit.point + glm::vec3(0.f, 0.2f, 0.f) + jitter * 0.4f,
                       carVel * 0.1f + glm::vec3(0.f, 0.6f, 0.f) + jitter * 1.5f);
      }
    } else {
      smokeOwed_[k] = 0.f;
    }
    if (skid_) {
      // Marks start at a strength of about 0.55 and reach 1 at a slide of 0.65.
      if (slide_[k] > kSkidFrom)
        skid_->Add(tracks_[k], hit.point, hit.sidewaysDir, tyreWidth,
                   std::min(1.f, 0.35f + slide_[k]));
      else
        skid_->Break(tracks_[k]);
    }
  }
  Scrape(dt);
}

void CarEffects::OnCollisionEnter(engine::Collision& c) {
  if (!sparks_ || c.relativeSpeed < 3.f) return;
  // A shower at the point of impact, thrown back along the car's path.
  const int count = std::min(40, static_cast<int>(c.relativeSpeed * 2.f));
  // Removes the part of the velocity that points into the surface, leaving the motion along it.
  const glm::vec3 along =
      glm::length(c.relativeVelocity) > 1e-3f
          ? c.relativeVelocity - c.normal * glm::dot(c.relativeVelocity, c.normal)
          : glm::vec3(0.f);
  for (int i = 0; i < count; ++i) {
    const float r = Random01();
    const glm::vec3 spray{std::sin(r * 40.f), 0.5f + r, std::cos(r * 23.f)};
    sparks_->EmitAt(c.point, along * (0.2f + 0.4f * r) + c.normal * 2.f + spray * 3.f);
  }
  // Opens the window in which Scrape searches for the wall, along this normal.
  scrapeTime_ = 0.3f;
  scrapeNormal_ = c.normal;
}

// A xorshift step; the top 24 bits scaled by 2^-24 give a value from 0 up to but not including 1,
// which a float holds exactly.
float CarEffects::Random01() {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  return static_cast<float>(random_ >> 8) * (1.f / 16777216.f);
}

void CarEffects::Scrape(float dt) {
  if (scrapeTime_ <= 0.f || !sparks_ || !car_) return;
  // Counts down before the checks below, so a slow car or a missed ray lets the scrape run out.
  scrapeTime_ -= dt;
  engine::Rigidbody* body = car_->rigid.get();
  engine::Physics* physics = engine::Physics::Of(world());
  if (!body || !physics) return;
  const glm::vec3 vel = body->velocity();
  if (glm::length(vel) < 4.f) return;
  // Still against the wall it touched: look for it beside the body.
  const glm::vec3 origin = transform().position() + transform().up() * 0.5f;
  engine::RaycastHit hit;
  // Reaches from the middle of the car to half its shadow width plus 0.35 m, which is 1.45 m at
  // the default width.
  if (!physics->Raycast(origin, -scrapeNormal_, hit, shadowWidth * 0.5f + 0.35f, engine::kAllLayers,
                        engine::TriggerQuery::Ignore, body))
    return;
  // Each hit keeps at least 0.12 s on the clock, so scraping lasts while the wall is there and
  // survives short gaps.
  scrapeTime_ = std::max(scrapeTime_, 0.12f);
  sparksOwed_ += kScrapeSparksPerSecond * sparks_->qualityShare() * dt;
  while (sparksOwed_ >= 1.f) {
    sparksOwed_ -= 1.f;
    const float r = Random01();
    // Sparks fly against the motion along the wall, using the normal just hit rather than the one
    // stored at impact.
    const glm::vec3 tangent = vel - hit.normal * glm::dot(vel, hit.normal);
    sparks_->EmitAt(hit.point + glm::vec3(0.f, 0.2f * r, 0.f),
                    -tangent * (0.05f + 0.15f * r) + hit.normal * (1.f + 2.f * r) +
                        glm::vec3(0.f, 1.5f + 2.f * r, 0.f));
  }
}

}  // namespace vehicle
