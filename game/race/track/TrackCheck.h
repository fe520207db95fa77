#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace game {

// The data check of the race scenes, read from their scene files: every layout has its
// eight grid slots and its start line; a ranking line that closes (no gap wider than
// kMaxRankGap, the last point back to the first included) and whose waypoints face along
// it; at least two AI lines that close and stay on the walkable road surface; brake zones
// with trigger volumes and speeds. Every map row's scene and layout must exist. Each fault
// is one message naming the scene file, the layout and the place.
class TrackCheck {
 public:
  static constexpr float kMaxRankGap = 35.f;  // metres between ranking waypoints
  static constexpr float kMaxAiGap = 60.f;    // metres between AI waypoints
  static constexpr float kMinFacing = 0.5f;   // cosine: a waypoint faces within 60° of its run

  // The race scenes the game ships and the tutorial.
  static std::vector<std::string> SceneNames();
  // Every race scene and the map sheet's rows.
  static std::vector<std::string> Run(engine::Resources& resources);
  // One scene document; returns its layout count (-1 when it is not a scene at all).
  static int CheckScene(const std::string& sceneName, const nlohmann::json& scene,
                        std::vector<std::string>& errors);
};

}  // namespace game
