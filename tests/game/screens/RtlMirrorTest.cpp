/*
 * Checks that a row of UI elements turns into its mirror image in Arabic and returns to its
 * authored layout in another language. The fixture builds the row, configures RtlMirror with the
 * names to treat specially and runs one frame. Tests note positions, change the language through
 * the static TextLuangerManager, step a frame and compare. The change shows only after that frame,
 * so the step cannot be left out.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cmath>

#include "../../engine/ui/UiTestWorld.h"
#include "engine/core/LoadContext.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/screens/RtlMirror.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/text_audio/UIWjTextTag.h"

namespace {

using game::LanguageType;
using game::TextLuangerManager;

// A row as the map select builds one: a picture at the left edge, a name beside it, a lock
// at the right edge inside a full-size group, and an arrow picture.
struct RtlRow : ::testing::Test {
  // The text manager is static, so it is reset before use and again in the destructor; otherwise
  // one test's Arabic would carry over into the next.
  RtlRow() {
    TextLuangerManager::Reset();
    TextLuangerManager::Init(resources, nullptr);
    row = &ui.Element("Row", nullptr, {0.f, 0.f}, {700.f, 70.f});
    // Anchored to the middle of the left edge, its centre is 56 in from that edge: -294 from the
    // centre of the 700 wide row, and +294 once mirrored.
    picture = &uitest::UiWorld::Rect(ui.Element("picture", row, {56.f, 0.f}, {96.f, 58.f}));
    picture->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    auto& nameObject = ui.Element("name", row, {-100.f, 0.f}, {260.f, 50.f});
    name = &nameObject.AddComponent<engine::Text>();
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    // Anchors stretched over the whole parent with a size of zero make the group exactly as large
    // as the row. The lock inside it sits 60 in from the right edge, at +290.
    auto& group = ui.Element("group", row, {0.f, 0.f}, {0.f, 0.f});
    uitest::UiWorld::Rect(group).SetAnchors({0.f, 0.f}, {1.f, 1.f});
    lock = &uitest::UiWorld::Rect(ui.Element("lock", &group, {-60.f, 0.f}, {36.f, 36.f}));
    lock->SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
    arrow = &ui.Element("arrow", row, {200.f, 0.f}, {22.f, 22.f}).transform();
    mirror = &row->AddComponent<game::RtlMirror>();
    // Children are listed by object name: "flip" names those that are turned round as well as
    // moved.
    mirror->Configure(nlohmann::json{{"flip", {"arrow"}}}, ctx);
    Frame();
  }
  ~RtlRow() override { TextLuangerManager::Reset(); }
  void Frame() { ui.world.Step(1.0 / 60.0); }
  // Lays everything out first, so the centre reflects the current anchors and not those of the
  // last frame.
  glm::vec2 Centre(engine::RectTransform* r) {
    ui.world.GetSystem<engine::UiSystem>()->LayoutAll();
    return r->screenCenter();
  }

  uitest::UiWorld ui;
  engine::Resources resources{NS_SOURCE_DIR "/assets"};
  engine::LoadContext ctx{ui.world, "test"};
  engine::SceneObject* row = nullptr;
  engine::RectTransform *picture = nullptr, *lock = nullptr;
  engine::Transform* arrow = nullptr;
  engine::Text* name = nullptr;
  game::RtlMirror* mirror = nullptr;
};

TEST_F(RtlRow, ArabicMirrorsTheRowAndAnotherLanguageBringsTheAuthoredLayoutBack) {
  const glm::vec2 rowCentre = Centre(&uitest::UiWorld::Rect(*row));
  const glm::vec2 pictureLtr = Centre(picture), lockLtr = Centre(lock);
  EXPECT_FALSE(mirror->mirrored()) << "English lays out as authored";

  TextLuangerManager::ChangeLuanage(LanguageType::Arabic);
  Frame();
  EXPECT_TRUE(mirror->mirrored());
  // The row's centre is the mirror axis, so an offset from it keeps its size and changes sign.
  EXPECT_NEAR(Centre(picture).x - rowCentre.x, rowCentre.x - pictureLtr.x, 0.01f)
      << "the picture moves to the right edge";
  EXPECT_NEAR(Centre(lock).x - rowCentre.x, rowCentre.x - lockLtr.x, 0.01f)
      << "a group's children mirror too";
  EXPECT_NEAR(Centre(picture).y, pictureLtr.y, 0.01f);
  EXPECT_EQ(name->alignment(), engine::TextAnchor::MiddleRight);
  // A half turn makes the arrow point the other way; the check reads only the size of the angle,
  // not its axis.
  EXPECT_NEAR(std::abs(glm::angle(arrow->localRotation())), glm::pi<float>(), 1e-4f);

  // Japanese instead of the English it began with, so the layout returns for another left-to-right
  // language and not just for the first one.
  TextLuangerManager::ChangeLuanage(LanguageType::Japanese);
  Frame();
  EXPECT_FALSE(mirror->mirrored());
  EXPECT_NEAR(Centre(picture).x, pictureLtr.x, 0.01f);
  EXPECT_NEAR(Centre(lock).x, lockLtr.x, 0.01f);
  EXPECT_EQ(name->alignment(), engine::TextAnchor::MiddleLeft);
  EXPECT_NEAR(glm::angle(arrow->localRotation()), 0.f, 1e-4f);
}

TEST_F(RtlRow, ABoundLabelIsLeftToItsOwnAlignment) {
  auto& bound = ui.Element("bound", row, {100.f, 0.f}, {200.f, 40.f});
  auto& text = bound.AddComponent<engine::Text>();
  text.SetAlignment(engine::TextAnchor::MiddleLeft);
  // This component sets the label's alignment for the language. If RtlMirror flipped it too, the
  // two flips would cancel out and leave MiddleLeft.
  bound.AddComponent<game::UIWjTextTag>();
  Frame();
  TextLuangerManager::ChangeLuanage(LanguageType::Arabic);
  Frame();
  EXPECT_EQ(text.alignment(), engine::TextAnchor::MiddleRight) << "mirrored once, not twice";
}

// A number's digit places keep their order: a kept group moves as a whole, its inside as
// authored.
TEST_F(RtlRow, AKeptGroupMovesWholeAndKeepsItsInside) {
  // The kept group is as wide as the row, so mirroring it as a whole puts it back where it was and
  // the lock stays at +290. Mirrored on its own, the lock would go to -290.
  mirror->Configure(nlohmann::json{{"keep", {"group"}}}, ctx);
  const glm::vec2 lockLtr = Centre(lock), pictureLtr = Centre(picture);
  TextLuangerManager::ChangeLuanage(LanguageType::Arabic);
  Frame();
  EXPECT_NEAR(Centre(lock).x, lockLtr.x, 0.01f) << "inside the kept group nothing moves";
  EXPECT_GT(Centre(picture).x, pictureLtr.x + 100.f) << "outside it the row still mirrors";
}

}  // namespace
