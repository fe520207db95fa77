/*
 * Follows texts from the sheets to the labels: the manager fills its dictionaries for one
 * language, labels register on their first frame, and a language change rewrites the registered
 * ones at once. Most tests use small sheets whose texts spell out row and language, such as
 * ten-Arabic, so a wrong row or language is visible in the result. The later tests read the
 * shipped sheets and drive the change through the settings. Dictionaries, registered labels and
 * current language are static, so tests have to start from a cleared or newly filled manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "TextFixture.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/data/PreferenceStore.h"
#include "game/data/SetManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/text_audio/TextTag.h"
#include "game/text_audio/UIWjTextInt.h"
#include "game/text_audio/UIWjTextTag.h"

namespace gametest {
namespace {

using game::LanguageType;
using game::TextLuangerManager;
using game::TextTag;
using game::UIWjTextInt;
using game::UIWjTextTag;

// Sheets of the test's own: ids 10..12 and an AI name, captions for OK and Cancel only.
class LocalisationTest : public ::testing::Test {
 protected:
  // The sheets must be on disk before the label world is built, since building it loads them.
  LocalisationTest() {
    assets.Write(
        "data/DynamicLanguageSheetSerializableSet.json",
        nlohmann::json{{"DynamicLanguages",
                        {TextRow(10, "ten"), TextRow(11, "eleven"), TextRow(12, "twelve")}}});
    assets.Write("data/AiCarNameSheetSerializableSet.json",
                 nlohmann::json{{"AiCarNames", {TextRow(0, "rival")}}});
    assets.Write("data/LanguageSheetSerializableSet.json",
                 nlohmann::json{
                     {"Languages",
                      {TextRow(int(TextTag::OK), "ok"), TextRow(int(TextTag::Cancel), "cancel")}}});
    labels = std::make_unique<LabelWorld>(assets.dir());
  }
  TempAssets assets;
  // Held by pointer because it can be built only after the sheets are written. Declared after the
  // folder, so it is destroyed before it.
  std::unique_ptr<LabelWorld> labels;
};

TEST_F(LocalisationTest, MultiLineLabelShowsEachIdOnItsOwnLineWithoutTrailingBreak) {
  auto& label = labels->Label<UIWjTextInt>("desc");
  label.Init(std::vector<int>{10, 11, 12});
  EXPECT_EQ(LabelWorld::TextOf(label), "scene text") << "nothing is written before its first frame";
  labels->Frame();
  // Three ids give two line breaks, placed between the texts only.
  EXPECT_EQ(LabelWorld::TextOf(label), "ten-English\neleven-English\ntwelve-English");
}

TEST_F(LocalisationTest, LanguageChangeRewritesEveryRegisteredLabel) {
  auto& one = labels->Label<UIWjTextInt>("one");
  one.Init(11);
  auto& two = labels->Label<UIWjTextInt>("two");
  // The ids are not in ascending order, which shows that the lines follow the list and not the
  // sheet.
  two.Init(std::vector<int>{12, 10});
  auto& caption = labels->Label<UIWjTextTag>("caption");
  caption.SetTag(TextTag::OK);
  labels->Frame();
  EXPECT_EQ(LabelWorld::TextOf(caption), "ok-English")
      << "tag labels register on their first frame";

  // No frame runs after this, so the labels must be rewritten within the call itself. The rival
  // names are read again too.
  TextLuangerManager::ChangeLuanage(LanguageType::Arabic);
  EXPECT_EQ(LabelWorld::TextOf(one), "eleven-Arabic");
  EXPECT_EQ(LabelWorld::TextOf(two), "twelve-Arabic\nten-Arabic");
  EXPECT_EQ(LabelWorld::TextOf(caption), "ok-Arabic");
  EXPECT_EQ(TextLuangerManager::aiRacerName, std::vector<std::string>{"rival-Arabic"});
  EXPECT_EQ(TextLuangerManager::currentLanguage(), LanguageType::Arabic);
}

TEST_F(LocalisationTest, BoundLabelsMirrorTheirSideAlignmentWhileArabicShows) {
  using A = engine::TextAnchor;
  struct Case {
    A authored, arabic;
  };
  // Only the side is swapped: an upper anchor stays upper, and a centred one has no side to swap.
  const Case cases[] = {{A::MiddleLeft, A::MiddleRight},
                        {A::UpperRight, A::UpperLeft},
                        {A::LowerLeft, A::LowerRight},
                        {A::MiddleCenter, A::MiddleCenter}};
  // Each case adds two texts, one by id and one by tag, so the case of text i is i / 2: texts 2
  // and 3 belong to case 1.
  std::vector<engine::Text*> texts;
  for (const Case& c : cases) {
    auto& label = labels->Label<UIWjTextInt>("id" + std::to_string(texts.size()));
    label.Init(10);
    auto* text = label.GetComponent<engine::Text>();
    // Set before the first frame, when the label registers, so that it counts as the alignment the
    // scene gave.
    text->SetAlignment(c.authored);
    texts.push_back(text);
    auto& caption = labels->Label<UIWjTextTag>("tag" + std::to_string(texts.size()));
    caption.SetTag(TextTag::OK);
    caption.GetComponent<engine::Text>()->SetAlignment(c.authored);
    texts.push_back(caption.GetComponent<engine::Text>());
  }
  labels->Frame();
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(texts[i]->alignment(), cases[i / 2].authored) << "English keeps the layout " << i;
  TextLuangerManager::ChangeLuanage(LanguageType::Arabic);
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(texts[i]->alignment(), cases[i / 2].arabic) << "Arabic reads from the right " << i;
  // Leaving Arabic must bring back the authored side: UpperRight became UpperLeft and is
  // UpperRight again.
  TextLuangerManager::ChangeLuanage(LanguageType::Chinese);
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(texts[i]->alignment(), cases[i / 2].authored) << "and back, not mirrored twice " << i;
}

TEST_F(LocalisationTest, ClearForgetsLabelsOfEarlierScenes) {
  auto& label = labels->Label<UIWjTextInt>("old");
  label.Init(10);
  labels->Frame();
  // The label itself is still alive; it stays English only because the manager no longer holds it.
  TextLuangerManager::Clear();
  TextLuangerManager::ChangeLuanage(LanguageType::German);
  EXPECT_EQ(LabelWorld::TextOf(label), "ten-English");
}

TEST_F(LocalisationTest, LabelRegisteredTwiceIsKeptOnce) {
  auto& label = labels->Label<UIWjTextInt>("twice");
  label.Init(10);
  labels->Frame();
  // The first frame has registered this label already, so this is the second time.
  TextLuangerManager::RegisterTextAndUpdate(label);
  EXPECT_EQ(TextLuangerManager::registeredIntCount(), 1u);
}

TEST_F(LocalisationTest, DestroyedLabelsAreSkippedOnLanguageChange) {
  auto& gone = labels->Label<UIWjTextTag>("gone");
  gone.SetTag(TextTag::Cancel);
  auto& kept = labels->Label<UIWjTextInt>("kept");
  kept.Init(12);
  labels->Frame();
  // Both labels registered on the frame before. The frame after this call completes the
  // destruction, so the language change meets an entry whose object is gone.
  labels->world.Destroy(gone.sceneObject());
  labels->Frame();
  TextLuangerManager::ChangeLuanage(LanguageType::Korean);  // must not touch the dead label
  EXPECT_EQ(LabelWorld::TextOf(kept), "twelve-Korean");
  // The language change also drops the dead entry, so the list does not keep growing.
  EXPECT_EQ(TextLuangerManager::registeredTagCount(), 0u);
}

TEST_F(LocalisationTest, MissingTextsAndCaptions) {
  // An unknown id gives an empty optional, which a caller can tell from a text that is empty.
  EXPECT_FALSE(TextLuangerManager::GetStringById(99).has_value());
  EXPECT_EQ(TextLuangerManager::GetStringById(10), "ten-English");

  auto& partial = labels->Label<UIWjTextInt>("partial");
  partial.Init(std::vector<int>{10, 99, 12});
  // A caption the sheet lacks keeps the text the scene gave the label.
  auto& uncaptioned = labels->Label<UIWjTextTag>("uncaptioned", "Highest!");
  uncaptioned.SetTag(TextTag::Highest_Level);
  // A label that does not register keeps its scene text on language changes too.
  auto& fixed = labels->Label<UIWjTextTag>("fixed", "fixed text");
  fixed.SetTag(TextTag::OK);
  // Has to be cleared before the first frame, as that is when the label would register. The sheet
  // does have a caption for its tag, so only the missing registration explains the unchanged text.
  fixed.startRegister = false;
  labels->Frame();
  TextLuangerManager::ChangeLuanage(LanguageType::French);
  // The unknown id 99 keeps its line but leaves it empty, hence the two breaks in a row.
  EXPECT_EQ(LabelWorld::TextOf(partial), "ten-French\n\ntwelve-French");
  EXPECT_EQ(LabelWorld::TextOf(uncaptioned), "Highest!");
  EXPECT_EQ(LabelWorld::TextOf(fixed), "fixed text");
}

TEST(LocalisationSheets, BrokenOrMissingSheetsLeaveLabelsAsTheyAre) {
  TempAssets assets;
  // Passed as a string and not as JSON, so the broken text reaches the file as it stands. The
  // other sheets are not written at all.
  assets.Write("data/DynamicLanguageSheetSerializableSet.json", std::string("{ not json"));
  LabelWorld labels(assets.dir());
  // The id texts come from the broken sheet and the captions from a missing one; both end as an
  // empty dictionary.
  EXPECT_TRUE(TextLuangerManager::LuangeIntDictionary.empty());
  EXPECT_TRUE(TextLuangerManager::LuangeTagDictionary.empty());
  auto& caption = labels.Label<UIWjTextTag>("caption", "Play");
  caption.SetTag(TextTag::PLAY);
  labels.Frame();
  EXPECT_EQ(LabelWorld::TextOf(caption), "Play");
}

// The shipped caption sheet: every tag has a row, in every language, with the placeholders
// its name promises.
TEST(ShippedCaptions, EveryTagHasATextInEveryLanguage) {
  LabelWorld labels(ShippedAssets());
  ASSERT_EQ(TextLuangerManager::LuangeTagDictionary.size(), std::size_t(game::kTextTagCount));
  for (int l = 0; l < game::kLanguageCount; ++l) {
    const auto lt = static_cast<LanguageType>(l);
    // The dictionary holds one language at a time, so it is filled again before the tags are
    // looked up.
    TextLuangerManager::InitDicByLuange(lt);
    std::set<std::string> distinct;
    for (int t = 0; t < game::kTextTagCount; ++t) {
      const auto tag = static_cast<TextTag>(t);
      const std::string name(game::TextTagName(tag));
      auto text = TextLuangerManager::GetStringByTag(tag);
      ASSERT_TRUE(text && !text->empty()) << name << " in " << game::LanguageColumn(lt);
      // The tag's name tells what its caption must contain: TwoParameter needs {0} and {1},
      // OneParameter needs {0} alone, other names neither. A placeholder too many fails just like
      // a missing one.
      const int wanted = name.find("TwoParameter") != std::string::npos   ? 2
                         : name.find("OneParameter") != std::string::npos ? 1
                                                                          : 0;
      EXPECT_EQ(text->find("{0}") != std::string::npos, wanted >= 1) << name << " " << *text;
      EXPECT_EQ(text->find("{1}") != std::string::npos, wanted == 2) << name << " " << *text;
      distinct.insert(*text);
    }
    // Not every caption has to be unique, but a column filled with one repeated text would leave
    // the set almost empty.
    EXPECT_GT(distinct.size(), 90u)
        << "captions of " << game::LanguageColumn(lt) << " look copied rather than translated";
  }
  // Translated, not copied: most captions differ from the English ones.
  TextLuangerManager::InitDicByLuange(LanguageType::English);
  // A copy, because the next fill replaces the manager's dictionary.
  auto english = TextLuangerManager::LuangeTagDictionary;
  for (auto lt : {LanguageType::Chinese, LanguageType::Russian, LanguageType::Arabic,
                  LanguageType::Japanese, LanguageType::Korean, LanguageType::German}) {
    TextLuangerManager::InitDicByLuange(lt);
    int same = 0;
    // The comparison is made before the addition, so each equal pair adds one. A tag absent in the
    // other language would be inserted with an empty text and count as different.
    for (auto& [tag, text] : english) same += TextLuangerManager::LuangeTagDictionary[tag] == text;
    // A few captions may be the same in both languages, as OK is in Japanese.
    EXPECT_LT(same, 10) << game::LanguageColumn(lt);
  }
}

TEST(TextTagNames, RoundTripAndEnds) {
  EXPECT_EQ(game::TextTagName(TextTag::Initial), "Initial");
  // An enumerator cannot begin with a digit, so the underscore is part of the name.
  EXPECT_EQ(game::TextTagName(TextTag::_7Days_gifts), "_7Days_gifts");
  EXPECT_EQ(game::TextTagName(TextTag::activated), "activated");
  // Sheet rows refer to tags by number, so a tag inserted in the middle would shift the captions
  // of the later ones; these values pin the end of the list.
  EXPECT_EQ(int(TextTag::activated), 105);
  for (int i = 0; i < game::kTextTagCount; ++i) {
    auto tag = static_cast<TextTag>(i);
    EXPECT_EQ(game::TextTagFromName(game::TextTagName(tag)), tag);
  }
  EXPECT_FALSE(game::TextTagFromName("ok").has_value()) << "names are case-sensitive";
  EXPECT_EQ(int(TextTag::Could_not_save_your_progress), 106);
  // Valid numbers run from 0 to one below the count; the nearest value outside each end gives
  // nothing.
  EXPECT_FALSE(game::TextTagFromInt(game::kTextTagCount).has_value());
  EXPECT_FALSE(game::TextTagFromInt(-1).has_value());
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// The settings' language switch reaches the labels through the connection Init makes.
TEST(LocalisationSettings, ChangingTheSettingsLanguageRewritesLabels) {
  TempAssets data;
  std::filesystem::create_directories(data.dir() + "/user");
  engine::Prefs prefs(data.dir() + "/user");
  // The preferences folder is new and holds no choice yet, so the language follows from the "ru"
  // given here.
  game::SetManager settings(game::PreferenceStore(prefs), "ru");
  engine::World world(engine::WorldOptions{ShippedAssets()});
  engine::Resources resources(ShippedAssets());
  // Clears what earlier tests left in the static manager before it is tied to these settings.
  TextLuangerManager::Reset();
  TextLuangerManager::Init(resources, &settings);
  EXPECT_EQ(TextLuangerManager::currentLanguage(), LanguageType::Russian) << "the stored language";

  auto& object = world.CreateObject("btnOK", nullptr, std::make_unique<engine::RectTransform>());
  // The text component has to be there when the tag label writes its caption on the first frame.
  auto& label = object.AddComponent<engine::Text>();
  object.AddComponent<UIWjTextTag>().SetTag(TextTag::OK);
  world.Step(1.0 / 60.0);
  // This expected text is in Cyrillic letters and the Japanese one below in Latin letters. They
  // look alike but differ, so the second check does notice a label that was not rewritten.
  EXPECT_EQ(label.text(), "ОК");
  settings.SetLanguage(LanguageType::Japanese);
  EXPECT_EQ(label.text(), "OK");
  settings.SetLanguage(LanguageType::Chinese);
  EXPECT_EQ(label.text(), "确定");
  EXPECT_FALSE(TextLuangerManager::aiRacerName.empty());
  // The settings and resources are local to this test while the manager is static, so it is reset
  // before they go away.
  TextLuangerManager::Reset();
}

}  // namespace
}  // namespace gametest
