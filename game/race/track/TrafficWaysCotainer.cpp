#include "game/race/track/TrafficWaysCotainer.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/LayerTable.h"
#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {
namespace {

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
}

}  // namespace game
