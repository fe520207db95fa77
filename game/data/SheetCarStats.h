#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/CarInfoConfigSheet.h"
#include "vehicle/car/CarStatsSource.h"

namespace engine {
class Resources;
}

namespace game {

// The one road from the car sheet to a car's driving stats. The race and the garage turn the
// player's upgrade levels into CarStats with FromRows; the proving ground asks through the
// CarStatsSource port, which reads the sheet (once) with the same validation as the game.
class SheetCarStats final : public vehicle::CarStatsSource {
 public:
  explicit SheetCarStats(engine::Resources& resources);

  // Each stat from the row of its own upgrade level (rows: a car's rows in level order; a
  // level past them reads the last row). Empty rows give the defaults.
  static vehicle::CarStats FromRows(const std::vector<CarInfoConfigSheet>& rows, int speedLevel,
                                    int accLevel, int brakeLevel, int nosLevel);

  bool Stats(int car, int level, vehicle::CarStats& out, std::string& name,
             std::string& error) override;

 private:
  bool LoadSheet(std::string& error);

  engine::Resources& resources_;
  std::optional<std::vector<CarInfoConfigSheet>> rows_;
  std::string sheetError_;
};

}  // namespace game
