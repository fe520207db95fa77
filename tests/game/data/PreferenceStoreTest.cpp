/*
 * Pins down how PreferenceStore lays out its values in the underlying preferences. Bools are kept
 * as text and colours as four floats, so the tests write through the store and read the raw
 * entries, or the other way round. Both sides work on the same prefs object until Restart replaces
 * it.
 */
#include "game/data/PreferenceStore.h"

#include "ProgressFixture.h"

namespace gametest {
namespace {

using PreferenceStoreTest = ProgressFixture;

TEST_F(PreferenceStoreTest, BoolsAreTheStringsTrueAndFalse) {
  auto s = store();
  s.SetBool("B", true);
  EXPECT_EQ(prefs->GetString("B"), "true");
  s.SetBool("B", false);
  EXPECT_EQ(prefs->GetString("B"), "false");

  struct Case {
    const char* stored;
    bool expected;
  } cases[] = {{"true", true}, {"True", false}, {"1", false}, {"TRUE", false}, {"", false}};
  // The default passed is true, so a false result can only come from the stored text; the match is
  // exact and case-sensitive.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    prefs->SetString("X", c.stored);
    EXPECT_EQ(s.GetBool("X", true), c.expected);
  }
  prefs->SetInt("N", 1);  // another kind of entry
  // An entry of another type counts as present but not "true", so the default is not used.
  EXPECT_FALSE(s.GetBool("N", true));
  EXPECT_TRUE(s.GetBool("Missing", true));
  EXPECT_FALSE(s.GetBool("Missing"));
  EXPECT_FALSE(prefs->HasKey("Missing"));  // a read never writes
}

TEST_F(PreferenceStoreTest, ColoursAreFourFloatsUnderSuffixedKeys) {
  auto s = store();
  s.SetColor("STR_COLOR3", {0.25f, 0.5f, 0.75f, 1.f});
  EXPECT_FLOAT_EQ(prefs->GetFloat("STR_COLOR3STR_COLOR_R"), 0.25f);
  EXPECT_FLOAT_EQ(prefs->GetFloat("STR_COLOR3STR_COLOR_A"), 1.f);
  glm::vec4 back = s.GetColor("STR_COLOR3", glm::vec4(0.f));
  EXPECT_EQ(back, glm::vec4(0.25f, 0.5f, 0.75f, 1.f));

  // Only red stored: the default's green, blue and alpha.
  prefs->SetFloat("PSTR_COLOR_R", 0.9f);
  // Each channel falls back on its own.
  glm::vec4 partial = s.GetColor("P", {0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_EQ(partial, glm::vec4(0.9f, 0.2f, 0.3f, 0.4f));
}

TEST_F(PreferenceStoreTest, DeleteAllRemovesBoolsAndColours) {
  auto s = store();
  s.SetBool("B", true);
  s.SetColor("C", glm::vec4(0.5f));
  s.SetInt("I", 3);
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("B"));
  EXPECT_FALSE(s.HasKey("CSTR_COLOR_G"));
  EXPECT_FALSE(s.HasKey("I"));
  EXPECT_EQ(s.GetColor("C", glm::vec4(1.f)), glm::vec4(1.f));
}

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
  auto s = store();
  s.SetBool(game::PreferenceStore::Key("STR_GOOD", 12), true);
  s.SetFloat("F", 2.5f);
  Restart();
  // A fresh store is needed here, since s was built on the prefs that Restart destroyed.
  EXPECT_TRUE(store().GetBool("STR_GOOD12"));
  EXPECT_FLOAT_EQ(store().GetFloat("F", 0.f), 2.5f);
}

}  // namespace
}  // namespace gametest
