#include <gtest/gtest.h>

#include "game/screens/Bonus.h"

namespace {

// The segment under the pointer for a disc turned clockwise by an angle; a tie goes to the
// lower index.
TEST(BonusRule, SegmentUnderThePointer) {
  struct Case {
    float angle;
    int segment;
  };
  const Case cases[] = {{0.f, 0},    {-45.f, 1}, {45.f, 7},    {180.f, 4}, {22.5f, 0},  {-22.5f, 0},
                        {-67.5f, 1}, {720.f, 0}, {-3645.f, 1}, {200.f, 4}, {10000.f, 2}};
  for (const Case& c : cases) EXPECT_EQ(game::Bonus::SegmentAt(c.angle), c.segment) << c.angle;
  EXPECT_STREQ(game::Bonus::PrizeText(4), "X50");
  EXPECT_STREQ(game::Bonus::PrizeText(8), "");
}

}  // namespace
