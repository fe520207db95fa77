#pragma once

#include "game/race/GameControll.h"

namespace game {

// The tutorial race in the scene "Guide": the player alone, the tank starts empty, the
// overlay teaches the controls; the finish marks the tutorial done and goes to the garage.
class GC_Guide : public GameControll {
 public:
  GC_Guide(engine::World& world, Map& map, Level& level);
  void GameStart(const std::vector<engine::Ref<AIWaypointsContainer>>& points,
                 const std::array<engine::Ref<engine::Transform>, 8>& aiSpawnPoint) override;
  void LoadMaps() override;
  void GameRacing() override;
  void GameOver() override;
  void CalculateStar(int rank) override;
};

}  // namespace game
