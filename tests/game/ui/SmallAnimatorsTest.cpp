/*
 * Steps small animation components through whole frames and checks the scale, colour, position,
 * angle or text they write. Fields are set right after a component is added, before any frame
 * runs, and most results are compared with a tolerance of a frame or so. Two clocks are involved:
 * at time scale 0, components on game time stand still while those on real time carry on. Several
 * components read the object's starting transform, so the tests set it before adding them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "UiFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/BonusAni.h"
#include "game/ui/CoinsJump.h"
#include "game/ui/ColorAAni.h"
#include "game/ui/ColorAni.h"
#include "game/ui/FontAni.h"
#include "game/ui/GiftAni.h"
#include "game/ui/GiftScale.h"
#include "game/ui/HandAni.h"
#include "game/ui/ShowFPS.h"
#include "game/ui/UVAni.h"

namespace gametest {
namespace {

using SmallAnimators = UiWorld;

TEST_F(SmallAnimators, FontGrowsToItsAuthoredSizeInOneSecondAndStays) {
  auto& o = Element("title");
  // Set before the component is added, since this scale becomes the size to grow to.
  o.transform().SetLocalScale({2, 2, 2});
  o.AddComponent<game::FontAni>();
  Frames(1);
  EXPECT_LT(o.transform().localScale().x, 0.1f);
  // With the first frame that makes 31 frames, so steady growth to 2 gives about 2 * 31/60 = 1.03,
  // inside the tolerance.
  Seconds(0.5);
  EXPECT_NEAR(o.transform().localScale().x, 1.f, 0.05f);
  Seconds(2.0);
  // The comparison is exact: growth must land on the authored scale, not overshoot it by part of a
  // frame.
  EXPECT_EQ(o.transform().localScale(), glm::vec3(2)) << "grown, and no further";
}

TEST_F(SmallAnimators, ColourPulseGoesBackAndForthAndStopsWhite) {
  auto& o = Element("price");
  auto& text = o.AddComponent<engine::Text>();
  auto& pulse = o.AddComponent<game::ColorAni>();
  // Black to white makes the red channel alone show where the pulse is. With zq at 0.5 one way
  // takes 30 frames, the length of the loop below.
  pulse.min = {0, 0, 0, 1};
  pulse.tomax = {1, 1, 1, 1};
  pulse.zq = 0.5f;
  float highest = 0.f;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    highest = std::max(highest, text.color().r);
  }
  EXPECT_NEAR(highest, 1.f, 0.05f);
  Seconds(0.5);
  EXPECT_LT(text.color().r, 0.1f) << "back down after another half period";
  // The text is nearly black at this point, so the white checked below must come from this call
  // and not from the pulse.
  pulse.StartShow(false);
  EXPECT_FALSE(pulse.enabled());
  EXPECT_EQ(text.color(), glm::vec4(1.f));
  pulse.StartShow(true);
  EXPECT_TRUE(pulse.enabled());
}

TEST_F(SmallAnimators, ImagePulseHidesWithItsObject) {
  auto& o = Element("glow");
  auto& img = o.AddComponent<engine::Image>();
  auto& pulse = o.AddComponent<game::ColorAAni>();
  Seconds(0.2);
  EXPECT_NE(img.color(), glm::vec4(1.f));
  // ColorAni only disables itself when stopped; this one deactivates its whole object as well as
  // restoring white.
  pulse.StartShow(false);
  EXPECT_FALSE(o.activeSelf());
  EXPECT_EQ(img.color(), glm::vec4(1.f));
}

TEST_F(SmallAnimators, RealTimePulsesRunWhileTheClockIsFrozen) {
  auto& gift = Element("gift");
  gift.AddComponent<game::GiftAni>();
  auto& hand = Element("hand");
  hand.AddComponent<game::HandAni>();
  auto& grow = Element("grow");
  grow.AddComponent<game::FontAni>();  // game time: stands still
  // Frozen before the first frame, so FontAni sees no time pass and its object stays at scale 0
  // instead of the default 1.
  world.time().SetTimeScale(0.f);
  Seconds(0.3);
  EXPECT_NE(gift.transform().localScale(), glm::vec3(1.f));
  EXPECT_EQ(grow.transform().localScale(), glm::vec3(0.f));
  Seconds(1.8);  // the hand's target became 2 after its first second
  EXPECT_GT(hand.transform().localScale().x, 1.2f);
}

TEST_F(SmallAnimators, GiftScaleReplaysEachTimeItIsShown) {
  auto& o = Element("prize");
  auto& s = o.AddComponent<game::GiftScale>();
  // On this curve the scale equals the seconds since the object was shown, so 0.25 s gives 0.25.
  s.ac = game::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
  Seconds(1.5);
  EXPECT_NEAR(o.transform().localScale().x, 1.f, 0.02f);
  // Without a restart on activation the scale would still be at 1 from the first run.
  o.SetActive(false);
  o.SetActive(true);
  Seconds(0.25);
  EXPECT_NEAR(o.transform().localScale().x, 0.25f, 0.03f);
}

TEST_F(SmallAnimators, CoinJumpsFromWhereItWasCreated) {
  auto& o = Element("coin");
  o.transform().SetLocalPosition({30, 40, 5});
  auto& jump = o.AddComponent<game::CoinsJump>();
  jump.ac = game::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
  Seconds(0.5);
  // Half a second puts the curve at 0.5 and y 10 units above its start, from 40 to 50. The x value
  // is kept, while z is written as 0 although it started at 5.
  EXPECT_NEAR(o.transform().localPosition().y, 50.f, 0.5f);
  EXPECT_FLOAT_EQ(o.transform().localPosition().x, 30.f);
  EXPECT_FLOAT_EQ(o.transform().localPosition().z, 0.f);
}

TEST_F(SmallAnimators, WheelDecorationTurnsPulsesAndTurnsBack) {
  auto& o = Element("wheel");
  auto& b = o.AddComponent<game::BonusAni>();
  b.rotatespeed = 60.f;
  b.rotateTime = 1.f;
  b.scaleTime = 0.25f;
  b.scaleNum = 1;
  Seconds(0.5);
  // 60 degrees per second for 0.5 s is 30 degrees, and the tolerance of 2 allows for two frames of
  // one degree each.
  EXPECT_NEAR(o.transform().localEulerAngles().z, 30.f, 2.f);
  // The total of 1.05 s runs slightly past rotateTime, so the turn is certainly over.
  Seconds(0.55);
  EXPECT_FALSE(b.isRotate) << "the turn lasts rotateTime";
  // Two pulses (scaleNum 1 counts down to -1), each out and back.
  Seconds(4 * 0.25 + 0.1);
  EXPECT_TRUE(b.isRotate);
  EXPECT_FLOAT_EQ(b.rotatespeed, -60.f) << "the next turn goes the other way";
  // The fields double as working state: after a cycle the component picks new values within these
  // ranges, so the settings made above last for one cycle only.
  EXPECT_GE(b.rotateTime, 5.f);
  EXPECT_LE(b.rotateTime, 7.f);
  EXPECT_EQ(b.rotateTime, std::floor(b.rotateTime)) << "whole seconds";
  EXPECT_GE(b.scaleNum, 10);
  EXPECT_LE(b.scaleNum, 19);
}

TEST_F(SmallAnimators, FrameRateCountsFramesOverItsInterval) {
  auto& o = Element("fps");
  auto& label = o.AddComponent<engine::Text>();
  auto& fps = o.AddComponent<game::ShowFPS>();
  Seconds(0.45);
  EXPECT_EQ(fps.fps(), 0.f) << "no value before the first interval";
  Seconds(0.1);
  // Counting one extra frame gives 31 in half a second, or 62, which is why the tolerance is wider
  // here than in the later checks.
  EXPECT_NEAR(fps.fps(), 60.f, 2.5f) << "the first interval also counts the frame it began in";
  Seconds(0.5);
  EXPECT_NEAR(fps.fps(), 60.f, 0.5f);
  EXPECT_EQ(label.text().substr(0, 2), "60");
  world.time().SetTimeScale(0.f);
  Seconds(1.0);
  EXPECT_NEAR(fps.fps(), 60.f, 0.5f) << "real time";
}

TEST_F(SmallAnimators, TextureScrollsAfterTheFrameUpdates) {
  auto& o = world.CreateObject("road");
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  auto shared = std::make_shared<engine::Material>(nullptr, "road");
  renderer.SetSharedMaterial(shared);
  auto& uv = o.AddComponent<game::UVAni>();
  // The rate is in texture units per second, so one second leaves exactly these numbers as the
  // offset.
  uv.uvAnimationRate = {0.5f, -1.f};
  uv.textureName = "_MainTex";
  Seconds(1.0);
  // The scroll lands on the renderer's own material instance, so other users of the shared one do
  // not move with it.
  const glm::vec2 offset = renderer.material(0)->GetTextureOffset("_MainTex");
  EXPECT_NEAR(offset.x, 0.5f, 1e-3);
  EXPECT_NEAR(offset.y, -1.f, 1e-3);
  EXPECT_EQ(shared->GetTextureOffset("_MainTex"), glm::vec2(0.f))
      << "the shared material is left alone";
}

}  // namespace
}  // namespace gametest
