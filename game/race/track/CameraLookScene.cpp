/*
 * Loads the camera moves in two stages: Configure stores paths and durations, then Awake resolves
 * the paths to objects, so Configure has to come first. A faulty entry is reported without
 * discarding the others.
 */
#include "game/race/track/CameraLookScene.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"

namespace game {

void CameraLookScene::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "camera", cameraTran.path);
  auto it = s.find("clsat");
  if (it == s.end()) return;
  if (!it->is_array()) {
    ctx.Error("'clsat' must be a list of camera moves");
    return;
  }
  // Cleared only after the checks above, so a missing or malformed list leaves the existing moves
  // in place.
  clsat.clear();
  for (std::size_t i = 0; i < it->size(); ++i) {
    const auto& m = (*it)[i];
    CameraLookSceneAniTran move;
    if (!m.is_object() || !ctx.Read(m, "startpos", move.startpos.path) ||
        !ctx.Read(m, "endpos", move.endpos.path)) {
      ctx.Error(fmt::format("clsat entry {} needs \"startpos\" and \"endpos\"", i));
      continue;
    }
    ctx.Read(m, "timer", move.timer);
    // The negated comparison also catches NaN. Such a move is kept with 2 s, unlike one without
    // end points, which is dropped.
    if (!(move.timer > 0.f)) {
      ctx.Error(fmt::format("clsat entry {}: timer must be above 0", i));
      move.timer = 2.f;
    }
    clsat.push_back(std::move(move));
  }
}

void CameraLookScene::Awake() {
  cameraTran.Resolve(*this, "camera");
  for (std::size_t i = 0; i < clsat.size(); ++i) {
    clsat[i].startpos.Resolve(*this, fmt::format("clsat[{}].startpos", i));
    clsat[i].endpos.Resolve(*this, fmt::format("clsat[{}].endpos", i));
  }
}

}  // namespace game
