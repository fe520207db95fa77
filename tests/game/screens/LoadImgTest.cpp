#include <gtest/gtest.h>

#include "game/screens/LoadImg.h"

namespace {

// Frames until the card lets the scene switch, for a load that stands at `progress` from the
// first frame; -1 when it never does within 1000 frames.
int FramesToSwitch(float progress) {
  int shown = 0;
  for (int frame = 1; frame <= 1000; ++frame)
    if (game::LoadImg::Advance(shown, progress)) return frame;
  return -1;
}

TEST(LoadImgBar, MovesOnePercentAFrameAndSwitchesNoSoonerThanAHundredFramesIn) {
  struct Case {
    float progress;
    int frames;  // until the switch, -1: never
  };
  const Case cases[] = {
      {0.9f, 101},  // prepared at once and held back: still the whole bar first
      {1.f, 101},   // activated already
      {0.5f, -1},   // still loading: the bar waits at 50 %
      {0.f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    EXPECT_EQ(FramesToSwitch(c.progress), c.frames);
  }
  // The bar stops at the load's own percent, nearest whole, ties to even.
  struct Stop {
    float progress;
    int percent;
  };
  for (const Stop& s : {Stop{0.5f, 50}, Stop{0.125f, 12}, Stop{0.375f, 38}, Stop{0.8f, 80}}) {
    SCOPED_TRACE(s.progress);
    int shown = 0;
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(game::LoadImg::Advance(shown, s.progress));
    EXPECT_EQ(shown, s.percent);
  }
}

}  // namespace
