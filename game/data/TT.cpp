/*
 * Turns the "lm" setting into a 32-bit mask while loading, and looks up the object named by "t"
 * later, in Awake.
 */
#include "game/data/TT.h"

#include <nlohmann/json.hpp>

#include "engine/core/LayerTable.h"
#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void TT::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "t", tName_);
  auto it = settings.find("lm");
  if (it == settings.end()) return;
  if (it->is_number_unsigned() || it->is_number_integer()) {
    // A negative number keeps its bits: -1 becomes 0xFFFFFFFF, so all 32 are set.
    lm = static_cast<std::uint32_t>(it->get<std::int64_t>());
  } else if (it->is_array()) {
    lm = 0;
    for (const auto& name : *it) {
      // -1 also marks an entry that is not text. Layers 3 and 5 give 8 | 32 = 40.
      int layer = name.is_string() ? ctx.world().layers().NameToLayer(name.get<std::string>()) : -1;
      if (layer < 0)
        ctx.Error("TT: lm: " + name.dump() + " is not a layer name");
      else
        lm |= 1u << layer;
    }
  } else {
    ctx.Error("TT: lm must be a layer mask or a list of layer names");
  }
}

void TT::Awake() {
  if (tName_.empty()) return;
  if (engine::SceneObject* o = RequireObject(tName_)) t = &o->transform();
}

}  // namespace game
