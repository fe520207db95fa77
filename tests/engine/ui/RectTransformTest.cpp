/*
 * Checks the arithmetic that places UI rectangles. The screen size gives a canvas scale, anchors
 * and size delta give a rectangle in canvas units, and the scale turns that into the pixels used
 * for corners and hit tests. The local position is what is stored, and the anchored position is
 * worked out from it against the parent's current size. Tests that read world corners or hit areas
 * call LayoutAll first; templates go through the same path once RectTransform is registered by
 * name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiTestWorld.h"
#include "engine/core/LoadContext.h"

namespace {

using engine::RectTransform;
using uitest::UiWorld;

// A mismatch is reported on these lines, not at the caller, so the printed values have to identify
// the case.
void ExpectVec(glm::vec2 a, glm::vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}

TEST(CanvasScale, MatchWidthOrHeightFollowsTheChosenSide) {
  struct Case {
    glm::vec2 screen;
    float match;
    float scale;
  };
  // The reference size is 1280x720. Match 0 goes by width, 1920 / 1280 = 1.5, and match 1 by
  // height, 720 / 720 = 1. Halfway between 2 and 1 is the square root of 2, not 1.5, because the
  // blend is geometric.
  const Case cases[] = {
      {{1280, 720}, 0.f, 1.f}, {{1920, 1080}, 0.f, 1.5f},           {{2560, 720}, 0.f, 2.f},
      {{2560, 720}, 1.f, 1.f}, {{2560, 720}, 0.5f, std::sqrt(2.f)}, {{640, 720}, 1.f, 1.f},
      {{640, 720}, 0.f, 0.5f},
  };
  for (const auto& c : cases) {
    engine::CanvasScaler s;
    s.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(s.ScaleFor(c.screen), c.scale, 1e-4) << c.screen.x << "x" << c.screen.y;
  }
}

TEST(RectLayout, AnchorsPivotAndSizeAgainstTheCanvas) {
  UiWorld w({1920, 1080});  // canvas 1280x720 units at 1.5 pixels each
  auto& panel = w.Element("Panel", nullptr, {0, 0}, {-100, -50});
  auto& prt = UiWorld::Rect(panel);
  prt.SetAnchors({0, 0}, {1, 1});  // stretched, 50 units in from left/right, 25 top/bottom
  auto& corner = w.Element("Corner", &panel, {10, -10}, {200, 100});
  auto& crt = UiWorld::Rect(corner);
  crt.SetAnchors({0, 1}, {0, 1});  // top-left
  crt.SetPivot({0, 1});
  w.ui->LayoutAll();
  // With stretched anchors the size delta is added to the parent's size: 1280 - 100 and 720 - 50.
  ExpectVec(prt.size(), {1180, 670});
  glm::vec3 c[4];
  // The corners run from bottom left to bottom right, top right and top left, so c[3] is the top
  // left and c[1] the bottom right.
  crt.GetWorldCorners(c);
  // Top-left of the panel is (50, 695) in canvas units; the corner's top-left 10 in, 10 down.
  ExpectVec(glm::vec2(c[3]), glm::vec2(60, 685) * 1.5f);
  ExpectVec(glm::vec2(c[1]), glm::vec2(260, 585) * 1.5f);
  // The corner element covers x 60 to 260 and y 585 to 685 in canvas units, so x 100 is inside and
  // x 40 is not.
  EXPECT_TRUE(crt.ContainsScreenPoint(glm::vec2(100, 650) * 1.5f));
  EXPECT_FALSE(crt.ContainsScreenPoint(glm::vec2(40, 650) * 1.5f));
  ExpectVec(crt.screenCenter(), glm::vec2(160, 635) * 1.5f);
}

TEST(RectLayout, ResizeKeepsAnchoredPositionAndLocalPositionStaysTheTruth) {
  UiWorld w;
  auto& panel = w.Element("Panel", nullptr, {0, 0}, {400, 300});
  auto& item = w.Element("Item", &panel, {20, 30}, {50, 50});
  auto& irt = UiWorld::Rect(item);
  irt.SetAnchors({1, 1}, {1, 1});  // keeps anchoredPosition: moves to the top-right anchor
  ExpectVec(irt.anchoredPosition(), {20, 30});
  // The panel's top-right anchor lies (200, 150) from its centre, and adding (20, 30) gives (220,
  // 180). At width 600 the anchor moves to x 300, hence 320 below.
  ExpectVec(glm::vec2(irt.localPosition()), {220, 180});
  UiWorld::Rect(panel).SetSizeDelta({600, 300});
  ExpectVec(irt.anchoredPosition(), {20, 30});
  ExpectVec(glm::vec2(irt.localPosition()), {320, 180});
  // Code that moves the transform directly is seen through anchoredPosition.
  irt.SetLocalPosition({300, 100, 0});
  // The anchor is now at (300, 150), so a local position of (300, 100) reads back as (0, -50).
  ExpectVec(irt.anchoredPosition(), {0, -50});
}

TEST(RectLayout, TemplateSettingsAndPresets) {
  UiWorld w;
  // Documents name their transform type by string, so the name has to be registered before one is
  // instantiated.
  w.world.registry().RegisterTransform<RectTransform>("RectTransform");
  const nlohmann::json doc = {
      {"name", "Bar"},
      {"transform",
       {{"type", "RectTransform"},
        {"anchor", "stretch-bottom"},
        {"pivot", {0.5, 0}},
        {"sizeDelta", {-40, 80}},
        {"anchoredPosition", {0, 12}}}},
  };
  engine::SceneObject* bar = w.world.InstantiateDocument(doc, "test", w.canvas);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(w.world.loadErrors().empty()) << w.world.loadErrors().front();
  auto& rt = UiWorld::Rect(*bar);
  w.ui->LayoutAll();
  // The width stretches, 1280 - 40 = 1240, while the height is the size delta itself. Centred with
  // its bottom at y 12, the bar covers (20, 12) to (1260, 92).
  ExpectVec(rt.size(), {1240, 80});
  glm::vec3 c[4];
  rt.GetWorldCorners(c);
  ExpectVec(glm::vec2(c[0]), {20, 12});
  ExpectVec(glm::vec2(c[2]), {1260, 92});

  const nlohmann::json bad = {{"name", "X"},
                              {"transform", {{"type", "RectTransform"}, {"anchor", "middle"}}}};
  // Starts the list afresh so that the single error counted below belongs to the bad document.
  w.world.ClearLoadErrors();
  w.world.InstantiateDocument(bad, "bad", w.canvas);
  ASSERT_EQ(w.world.loadErrors().size(), 1u);
  EXPECT_NE(w.world.loadErrors()[0].find("middle"), std::string::npos);
}

TEST(RectLayout, ElementsMadeUnderAnInactiveParentAreInParentSpaceAtOnce) {
  // A row made from a template under a hidden list, then moved by code before the list is
  // shown: the position is taken relative to the parent, as for a visible list.
  UiWorld w;
  w.world.registry().RegisterTransform<RectTransform>("RectTransform");
  auto& list = w.Element("List", nullptr, {0, 0}, {400, 300});
  list.SetActive(false);
  const nlohmann::json row = {{"name", "Row"},
                              {"transform",
                               {{"type", "RectTransform"},
                                {"anchor", "top"},
                                {"pivot", {0.5, 1}},
                                {"sizeDelta", {400, 50}}}},
                              {"children",
                               {{{"name", "Label"},
                                 {"transform",
                                  {{"type", "RectTransform"},
                                   {"anchor", "left"},
                                   {"anchoredPosition", {10, 0}},
                                   {"sizeDelta", {100, 40}}}}}}}};
  engine::SceneObject* r = w.world.InstantiateDocument(row, "row", &list);
  ASSERT_NE(r, nullptr);
  auto& rt = UiWorld::Rect(*r);
  ExpectVec(glm::vec2(rt.localPosition()), {0, 150});  // on the list's top edge
  rt.SetLocalPosition({0, -50, 0});
  list.SetActive(true);
  w.ui->LayoutAll();
  ExpectVec(glm::vec2(rt.localPosition()), {0, -50});
  // The anchor sits on the list's top edge at y 150, so a local y of -50 is -50 - 150 = -200 from
  // it.
  ExpectVec(rt.anchoredPosition(), {0, -200});
  auto& label = UiWorld::Rect(*r->FindChild("Label"));
  // The row's pivot is the middle of its top edge, which puts its left anchor at (-200, -25); the
  // label's offset of 10 gives -190.
  ExpectVec(glm::vec2(label.localPosition()), {-190, -25});
}

TEST(RectLayout, RotatedAndScaledElementsHitWhereTheyAreDrawn) {
  UiWorld w;
  auto& bar = w.Element("Bar", nullptr, {0, 0}, {200, 20});
  auto& rt = UiWorld::Rect(bar);
  w.ui->LayoutAll();
  rt.SetLocalEulerAngles({0, 0, 90});  // now a tall thin bar
  // Turned by 90 degrees, the bar reaches 100 pixels up and just 10 to the side, so the same
  // distance of 90 hits above and misses beside.
  EXPECT_TRUE(rt.ContainsScreenPoint({640, 360 + 90}));
  EXPECT_FALSE(rt.ContainsScreenPoint({640 + 90, 360}));
  rt.SetLocalEulerAngles({0, 0, 0});
  rt.SetLocalScale({0.5f, 0.5f, 1});
  // Half scale leaves 50 pixels on either side of the centre, so 45 is inside and 55 is outside.
  EXPECT_TRUE(rt.ContainsScreenPoint({640 + 45, 360}));
  EXPECT_FALSE(rt.ContainsScreenPoint({640 + 55, 360}));
  rt.SetLocalEulerAngles({0, 90, 0});  // edge-on: nothing to hit
  EXPECT_FALSE(rt.ContainsScreenPoint({640, 360}));
}

}  // namespace
