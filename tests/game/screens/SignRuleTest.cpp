#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "game/screens/Sign.h"

namespace {

// A claim is due on a later local date than the last claim's, and only then.
TEST(SignRule, ClaimDueOnlyOnALaterDate) {
  struct Case {
    const char* last;
    const char* now;
    bool due;
  };
  const Case cases[] = {
      {"2026-06-01T23:59:00", "2026-06-02T00:01:00", true},   // past midnight, minutes later
      {"2026-06-01T00:00:01", "2026-06-01T23:59:59", false},  // the same day
      {"2025-06-01T12:00:00", "2026-06-01T12:00:00", true},   // a year later, same date
      {"2026-06-05T12:00:00", "2026-06-04T12:00:00", false},  // the clock turned back a day
      {"2026-06-05T12:00:00", "2026-05-05T12:00:00", false},  // back a month
      {"2026-01-31T20:00:00", "2026-02-01T08:00:00", true},   // into a new month
      {"2018-04-16T10:30:05", "2026-06-01T12:00:00", true},   // a fresh game
  };
  for (const Case& c : cases) {
    auto last = engine::DateTime::Parse(c.last);
    auto now = engine::DateTime::Parse(c.now);
    ASSERT_TRUE(last && now);
    EXPECT_EQ(game::Sign::ClaimDue(*last, *now), c.due) << c.last << " -> " << c.now;
  }
  EXPECT_EQ(game::Sign::DefaultLastSign().ToString(), "2018-04-16T10:30:05");
}

}  // namespace
