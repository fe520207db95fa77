/*
 * Checks that FromRows assembles a car's stats from sheet rows, taking each stat at its own
 * upgrade level.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/SheetCarStats.h"

namespace {

game::CarInfoConfigSheet Row(int level) {
  game::CarInfoConfigSheet r;
  r.level = level;
  r.carMaxSpeed = {0, 100, 200 + level};
  r.carAcc = {0, 100, 3000 + level};
  r.carBrake = {0, 100, 4000 + level};
  r.carNos = {0.f, 100.f, 5.f + float(level)};
  return r;
}

TEST(SheetCarStats, EachStatReadsTheRowOfItsOwnUpgradeLevel) {
  const std::vector<game::CarInfoConfigSheet> rows = {Row(0), Row(1), Row(2)};
  // Levels 2, 0, 1 and 9 give 200 + 2, 3000 + 0, 4000 + 1 and, clamped to row 2, 5 + 2.
  const vehicle::CarStats s = game::SheetCarStats::FromRows(rows, 2, 0, 1, 9);
  EXPECT_EQ(s.maxSpeed, 202.f);
  EXPECT_EQ(s.engineTorque, 3000.f);
  EXPECT_EQ(s.brakeTorque, 4001.f);
  EXPECT_EQ(s.nitroTank, 7.f) << "a level past the rows reads the last row";
  // No rows leaves the default stats.
  const vehicle::CarStats none = game::SheetCarStats::FromRows({}, 0, 0, 0, 0);
  EXPECT_EQ(none.maxSpeed, vehicle::CarStats{}.maxSpeed);
}

}  // namespace
