/*
 * Reads the mini-map settings and, after reporting it, replaces a scale or size that is not
 * positive with its default.
 */
#include "game/race/track/TrackMap.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"

namespace game {

void TrackMap::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "picture", picture);
  ctx.Read(s, "scale", scale);
  ctx.Read(s, "size", size);
  // Negated so that NaN fails too.
  if (!(scale > 0.f)) {
    ctx.Error("scale must be above 0");
    scale = 1.f;
  }
  if (size <= 0) {
    ctx.Error("size must be above 0");
    size = 256;
  }
}

}  // namespace game
