/*
 * Holds one traffic lane and answers where on it a car can appear unnoticed. Awake gathers the
 * points once; GetPoint then filters them by view angle, by scenery in the way and by nearby cars,
 * and NearestPoint turns a world position into a lane index such as GetPoint takes. The two layer
 * masks change the meaning of a physics hit, since an unset mask falls back to testing for a rigid
 * body.
 */
#include "game/race/track/TrafficWaysCotainer.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <nlohmann/json.hpp>

#include "engine/core/LayerTable.h"
#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

// A missing key or a non-list leaves `out` as it was. Unknown names are reported and skipped;
// layers 3 and 5 give 8 + 32 = 40. A list with no known name gives 0, which GetPoint takes as
// unset.
void ReadMask(const nlohmann::json& s, engine::LoadContext& ctx, const char* key,
              std::uint32_t& out) {
  auto it = s.find(key);
  if (it == s.end()) return;
  if (!it->is_array()) {
    ctx.Error(fmt::format("'{}' must be a list of layer names", key));
    return;
  }
  std::uint32_t mask = 0;
  for (const auto& n : *it) {
    const int layer = n.is_string() ? ctx.world().layers().NameToLayer(n.get<std::string>()) : -1;
    if (layer < 0) {
      ctx.Error(fmt::format("'{}': unknown layer {}", key, n.dump()));
      continue;
    }
    mask |= 1u << layer;
  }
  out = mask;
}

}  // namespace

void TrafficWaysCotainer::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ReadMask(s, ctx, "LaScene", LaScene);
  ReadMask(s, ctx, "LaCar", LaCar);
}

void TrafficWaysCotainer::Awake() {
  waypoints.clear();
  engine::SceneObject& o = sceneObject();
  for (std::size_t i = 0; i < o.childCount(); ++i) waypoints.emplace_back(&o.child(i).transform());
  temp.reserve(8);
  hits_.reserve(16);
}

// The returned reference is to `temp`, which the next call overwrites. Without physics, the view
// angle alone decides.
const std::vector<engine::Ref<engine::Transform>>& TrafficWaysCotainer::GetPoint(
    const engine::Transform& camera, int playerpoint) {
  temp.clear();
  auto* physics = engine::Physics::Of(world());
  const int n = int(waypoints.size());
  if (n == 0) return temp;
  const glm::vec3 eye = camera.position();
  const glm::vec3 look = camera.forward();
  const float cosHidden = std::cos(glm::radians(kHiddenAngle));
  // Wraps any index into the lane, negative ones included: with 10 points, -1 becomes 9 and 12
  // becomes 2.
  const int start = ((playerpoint % n) + n) % n;
  // The test is made before a point is added, so up to six points can be returned.
  for (int k = 0; k < n && temp.size() <= kMostPoints; ++k) {
    engine::Transform* wp = waypoints[std::size_t((start + k) % n)].get();
    if (!wp) continue;
    const glm::vec3 p = wp->position();
    glm::vec3 to = p - eye;
    float len = glm::length(to);
    // Compares cosines, so smaller means further off the view direction. A point at the eye itself
    // has no direction and counts as hidden.
    bool hidden = len < 1e-3f || glm::dot(to / len, look) < cosHidden * glm::length(look);
    if (!hidden && physics) {
      // A roof-high line from the point to the camera, through scenery only.
      engine::RaycastHit hit;
      const glm::vec3 roof = p + glm::vec3(0.f, 1.2f, 0.f);
      if (physics->Linecast(roof, eye, hit, LaScene ? LaScene : engine::kAllLayers,
                            engine::TriggerQuery::Ignore)) {
        auto* c = hit.collider.get();
        // With a mask set, any hit is scenery. Without one, a hit on something with a rigid body
        // is a car and does not hide the point.
        hidden = LaScene != 0 || (c && !c->attachedRigidbody());
      }
    }
    if (!hidden) continue;
    bool taken = false;
    if (physics) {
      physics->OverlapSphere(p, kFreeRadius, hits_, LaCar ? LaCar : engine::kAllLayers,
                             engine::TriggerQuery::Ignore);
      for (const auto& h : hits_) {
        auto* c = h.get();
        if (c && (LaCar != 0 || c->attachedRigidbody())) {
          taken = true;
          break;
        }
      }
    }
    if (!taken) temp.emplace_back(wp);
  }
  return temp;
}

// Squared distances order the same way as distances, so no root is taken. On a tie the lower index
// wins.
int TrafficWaysCotainer::NearestPoint(const glm::vec3& position) const {
  int best = 0;
  float bestD = 1e30f;
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    auto* wp = waypoints[i].get();
    if (!wp) continue;
    glm::vec3 d = wp->position() - position;
    float dd = glm::dot(d, d);
    if (dd < bestD) {
      bestD = dd;
      best = int(i);
    }
  }
  return best;
}

}  // namespace game
