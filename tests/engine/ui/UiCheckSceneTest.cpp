#include <gtest/gtest.h>

#include <vector>

#include "UiTestWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

namespace {

using uitest::UiWorld;

// The UI review scene loads cleanly, and every label in it is readable: no character
// without a glyph, the Arabic line laid out right to left. The game adds its own
// components to the scene (the message window); they are the game's to load, so only
// their unknown type names are let through here.
TEST(UiCheckScene, LoadsAndEveryLanguageHasItsGlyphs) {
  UiWorld w;
  auto& reg = w.world.registry();
  engine::RegisterRenderComponents(reg);
  engine::RegisterUiComponents(reg);
  ASSERT_TRUE(w.world.LoadScene("UiCheck"));
  w.world.Step(1.0 / 60.0);
  for (const auto& e : w.world.loadErrors())
    if (e.find("unknown component type") == std::string::npos) ADD_FAILURE() << e;

  const char* languages[] = {"english", "chinese", "french", "spanish",  "portuguese",
                             "german",  "russian", "arabic", "japanese", "korean"};
  for (const char* lang : languages) {
    engine::SceneObject* row = w.world.Find(std::string("Canvas//Lang_") + lang);
    ASSERT_NE(row, nullptr) << lang;
    std::vector<engine::Text*> texts;
    row->GetComponentsInChildren(texts);
    ASSERT_EQ(texts.size(), 2u) << lang;
    for (auto* t : texts) {
      const auto& shaped = t->Layout(1.f);
      EXPECT_EQ(shaped.missingGlyphs, 0) << lang << ": " << t->text();
      EXPECT_EQ(shaped.lineWidths.size(), 1u) << lang << " fits on one line: " << t->text();
      if (std::string(lang) == "arabic") {
        EXPECT_TRUE(shaped.runs.back().rtl);
      }
    }
  }
  engine::SceneObject* canvas = w.world.Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_NE(canvas->FindDescendant("btnToast"), nullptr);
  auto* slider = canvas->FindDescendant("Slider")->GetComponent<engine::Slider>();
  ASSERT_NE(slider, nullptr);
  EXPECT_NEAR(slider->value(), 0.65f, 1e-6);
}

}  // namespace
