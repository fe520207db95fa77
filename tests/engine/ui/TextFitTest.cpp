#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

// A best-fit label too wide for its box is drawn smaller, never below half its size; one
// that fits keeps its size.
TEST(TextFit, ALongCaptionShrinksIntoItsBoxDownToHalfItsSize) {
  uitest::UiWorld w;
  auto& t = w.Element("Label", nullptr, {0.f, 0.f}, {120.f, 40.f}).AddComponent<engine::Text>();
  t.SetFontSize(24);
  t.SetHorizontalOverflow(engine::TextOverflow::Overflow);
  struct Case {
    const char* text;
    float least, most;  // the fitted width, as a share of the unfitted one
  } cases[] = {
      {"Go", 1.f, 1.f},
      {"Kostenlose Münzen", 0.f, 0.f},  // filled in below: fits the box
      {"A caption far, far too long for any box of this width at all", 0.46f, 0.54f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    t.SetBestFit(false);
    t.SetText(c.text);
    const float full = t.preferredSize(1.f).x;
    t.SetBestFit(true);
    const float fitted = t.preferredSize(1.f).x;
    if (c.most > 0.f) {
      EXPECT_GE(fitted, full * c.least);
      EXPECT_LE(fitted, full * c.most);
    } else {
      ASSERT_GT(full, 120.f);
      EXPECT_LE(fitted, 120.f);
      EXPECT_GT(fitted, 100.f) << "as large as still fits";
    }
  }
}

}  // namespace
