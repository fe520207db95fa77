/*
 * Checks two helpers: the clock text, which is cut to hundredths instead of rounded, and the
 * component lookup that adds a component only when the object has none.
 */
#include "game/shell/Help.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/World.h"

namespace gametest {
namespace {

TEST(Help, FormatSecondsTruncatesToHundredths) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {
      {83.456f, "01:23.45"},
      {6000.f, "100:00.00"},
      {59.999f, "00:59.99"},
      {0.f, "00:00.00"},
      {1.15f, "00:01.15"},
      {60.f, "01:00.00"},
      {0.009f, "00:00.00"},
      {-3.5f, "00:00.00"},
      {std::numeric_limits<float>::quiet_NaN(), "00:00.00"},
      {std::numeric_limits<float>::infinity(), "357913:56.47"},
  };
  // 59.999 stays 59.99 and does not become a full minute. Negative and NaN times show zero.
  // Infinity stops at the largest 32-bit int taken as hundredths: 2147483647 is 357913 minutes, 56
  // seconds and 47 hundredths.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(game::Help::FormatSeconds(c.seconds), c.text);
  }
  EXPECT_EQ(game::Help::Minutes(83.456f), 1);
  EXPECT_EQ(game::Help::Seconds(83.456f), 23);
  EXPECT_EQ(game::Help::Hundredths(83.456f), 45);
}

struct Marker : engine::Component {};

TEST(Help, GetOrCreateComponentAddsOnlyWhenMissing) {
  engine::World world;
  engine::SceneObject& o = world.CreateObject("O");
  Marker& first = game::Help::GetOrCreateComponent<Marker>(o);
  EXPECT_EQ(&game::Help::GetOrCreateComponent<Marker>(o), &first);
  std::vector<Marker*> all;
  o.GetComponents(all);
  EXPECT_EQ(all.size(), 1u);
}

}  // namespace
}  // namespace gametest
