/*
 * Exercises small value helpers of the engine core with fixed inputs: bounded random integers, ISO
 * date-time parsing, the world's wall clock and asset-name screening. Parsing and naming are
 * table-driven, so a failing row prints its own text. The wall-clock test needs a World, since the
 * injected date moves on as Step feeds engine time.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/AssetName.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"

using namespace engine;

TEST(Random, IntegerRangeIncludesBothEnds) {
  Random r(42);
  std::set<int> seen;
  // With 2000 draws over four values, chance alone practically cannot miss one, so a set smaller
  // than 4 means an end is excluded. The fixed seed keeps the result repeatable.
  for (int i = 0; i < 2000; ++i) {
    int v = r.Int(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(r.Int(3, 3), 3);
}

TEST(Random, SameSeedSameSequence) {
  Random a(7), b(7);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Int(0, 1000000), b.Int(0, 1000000));
}

TEST(WallClock, ParsesIsoAndRejectsNonsense) {
  struct Row {
    const char* text;
    bool ok;
  };
  const Row rows[] = {{"2026-12-29T22:47:10", true},  {"2026-12-29 08:00", true},
                      {"2026-12-29", true},           {"2025-02-29T00:00:00", false},
                      {"2024-02-29T00:00:00", true},  {"2026-13-01", false},
                      {"2026-12-29T24:00:00", false}, {"yesterday", false},
                      {"2026-12-29T10:00:00Z", false}};
  for (const Row& r : rows) EXPECT_EQ(DateTime::Parse(r.text).has_value(), r.ok) << r.text;
}

TEST(WallClock, InjectedClockAdvancesWithTheEngineClock) {
  World w;
  // The date is tied to the current engine time. The 60 * 45 steps below add 45 s, taking 23:59:30
  // across midnight to 00:00:15 on 1 January 2027.
  w.clock().Inject(*DateTime::Parse("2026-12-31T23:59:30"), w.time().realtimeSinceStartup());
  for (int i = 0; i < 60 * 45; ++i) w.Step(1.0 / 60.0);
  const DateTime now = w.clock().Now();
  EXPECT_EQ(now.year, 2027);
  EXPECT_EQ(now.month, 1);
  EXPECT_EQ(now.day, 1);
  EXPECT_EQ(now.second, 15);
  w.clock().Advance(86400);
  EXPECT_EQ(w.clock().Now().day, 2);
  EXPECT_EQ(DateTime::Parse("2027-01-02")->DayNumber() - DateTime::Parse("2026-12-31")->DayNumber(),
            2);
  EXPECT_EQ(DateTime::Parse("2026-12-29")->DayOfWeek(), 2);  // a Tuesday
}

TEST(AssetName, OnlyPlainRelativeNamesPass) {
  struct Row {
    const char* name;
    bool plain;
  };
  const Row rows[] = {{"Garage", true},         {"cars/Car0", true},  {"", false},
                      {"../etc/passwd", false}, {"a/../b", false},    {"/abs", false},
                      {"a//b", false},          {"a/./b", false},     {"a\\b", false},
                      {"trailing/", false},     {"ok.name-1_x", true}};
  for (const Row& r : rows) EXPECT_EQ(engine::AssetName::IsPlain(r.name), r.plain) << r.name;
}
