#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class SceneObject;
}

namespace game {

class AIWaypointsContainer;
class CameraLookScene;
class RankWaypointsContainer;

// One track layout of a race scene. Its object holds, as children:
//   "StartPoint/0" .. "StartPoint/7"  the grid slots, 0 at the front; the player on 7
//   "START/Font_GO"                   the start line (banners and the lap marker go under it)
//   "FireStart"                       start-line fire, when the layout has it
//   a RankWaypointsContainer          the ranking line
//   AIWaypointsContainers             the AI racing lines
//   a CameraLookScene                 the intro's scenery sweep over this layout
// When created it finds them and tags the start line "StartPos"; a missing slot or start
// line is a load error naming the layout.
// Authored settings: "isForward", "startLap", "startRank", "showEndPos",
// "currentRankWayPoint".
class Level : public engine::Component {
 public:
  static constexpr int kGridSlots = 8;
  static constexpr int kPlayerSlot = 7;

  bool isForward = true;
  int startLap = 0;
  int startRank = 0;
  int showEndPos = 0;
  int currentRankWayPoint = 0;
  std::array<engine::Ref<engine::Transform>, kGridSlots> aiSpawnPoint;
  engine::Ref<engine::Transform> playerSpawnPoint;
  engine::Ref<engine::SceneObject> Go;
  engine::Ref<engine::SceneObject> fireStartPos;  // may be absent
  engine::Ref<engine::SceneObject> currentLAP;    // placed by the race start-up

  // This layout's own lines and sweep (found when created).
  engine::Ref<RankWaypointsContainer> rankWay;
  std::vector<engine::Ref<AIWaypointsContainer>> aiways;
  engine::Ref<CameraLookScene> cls;

  // Finds the slots, the start line, the fire, the lines and the sweep (done when created;
  // again after the layout's children change).
  void FindParts();

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
};

}  // namespace game
