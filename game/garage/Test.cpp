/*
 * Reads the marker's one setting, after handing the same JSON to the base class.
 */
#include "game/garage/Test.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"

namespace game {

void Test::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  Component::Configure(settings, ctx);
  ctx.Read(settings, "loadByResource", loadByResource);
}

}  // namespace game
