/*
 * Turns a layout's hierarchy into direct references that the race code can use. Configure reads
 * the numbers and flags; Awake then runs FindParts, which looks up slots and the start line by
 * path, and the lines and sweep by component type. A missing slot or start line is reported but
 * does not stop the search, so users of these references must expect null.
 */
#include "game/race/track/Level.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/race/track/AIWaypointsContainer.h"
#include "game/race/track/CameraLookScene.h"
#include "game/race/track/RankWaypointsContainer.h"

namespace game {

void Level::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "isForward", isForward);
  ctx.Read(s, "startLap", startLap);
  ctx.Read(s, "startRank", startRank);
  ctx.Read(s, "showEndPos", showEndPos);
  ctx.Read(s, "currentRankWayPoint", currentRankWayPoint);
  // A negative index is reported and replaced by 0, so loading goes on with usable values.
  // startLap is not part of this check.
  for (int* v : {&startRank, &showEndPos, &currentRankWayPoint})
    if (*v < 0) {
      ctx.Error("waypoint indices must not be negative");
      *v = 0;
    }
}

void Level::FindParts() {
  engine::SceneObject& o = sceneObject();
  const std::string where =
      fmt::format("scenes/{}.json: Level \"{}\"", world().activeSceneName(), o.name());
  for (int i = 0; i < kGridSlots; ++i) {
    engine::SceneObject* slot = o.FindPath(fmt::format("StartPoint/{}", i));
    aiSpawnPoint[static_cast<std::size_t>(i)] = slot ? &slot->transform() : nullptr;
    if (!slot) world().AddLoadError(fmt::format("{}: no grid slot \"StartPoint/{}\"", where, i));
  }
  // Copied after the loop has filled the slots; if slot 7 is missing, this is null too.
  playerSpawnPoint = aiSpawnPoint[kPlayerSlot];
  Go = o.FindPath("START/Font_GO");
  if (!Go) world().AddLoadError(fmt::format("{}: no start line \"START/Font_GO\"", where));
  fireStartPos = o.FindChild("FireStart");

  // Reset first, so that a repeated call neither adds the racing lines twice nor keeps a ranking
  // line or sweep that is gone.
  rankWay = nullptr;
  aiways.clear();
  cls = nullptr;
  std::vector<RankWaypointsContainer*> ranks;
  o.GetComponentsInChildren(ranks, true);
  // A layout uses one ranking line; when several are found, the first counts and the rest are
  // ignored. The sweep below follows the same rule.
  if (!ranks.empty()) rankWay = ranks.front();
  std::vector<AIWaypointsContainer*> lines;
  o.GetComponentsInChildren(lines, true);
  for (auto* l : lines) aiways.emplace_back(l);
  std::vector<CameraLookScene*> sweeps;
  o.GetComponentsInChildren(sweeps, true);
  if (!sweeps.empty()) cls = sweeps.front();
}

void Level::Awake() {
  FindParts();
  // Needs FindParts first, which sets Go. Calling FindParts again later does not tag a new start
  // line.
  if (auto* go = Go.get()) go->SetTag("StartPos");
}

}  // namespace game
