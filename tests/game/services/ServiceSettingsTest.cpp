/*
 * Checks that the shipped service settings load without complaint and that a faulty file gives one
 * precise error while the settings keep their defaults. Load reports through a list of messages
 * and still returns settings, so the tests read both.
 */
#include "game/shell/ServiceSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"

namespace {

TEST(ServiceSettings, TheShippedFileIsSound) {
  engine::Resources resources(NS_SOURCE_DIR "/assets");
  std::vector<std::string> errors;
  game::ServiceSettings s = game::ServiceSettings::Load(resources, errors);
  // The message is built only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(s.analyticsAppKey.size(), 24u);
  EXPECT_EQ(s.coinLeaderboard, "RireZeVova");
  EXPECT_FALSE(s.gamePackage.empty());
  EXPECT_EQ(s.promotedPackages.size(), 3u);  // promoted games A, B and C
  for (const auto& id : s.achievements) EXPECT_FALSE(id.empty());
  EXPECT_EQ(s.velaId.size(), 7u);
  // rfind with position 0 matches only at the start, which makes it a prefix test.
  EXPECT_EQ(s.privacyPolicyUrl.rfind("https://", 0), 0u);
}

TEST(ServiceSettings, EachFaultNamesTheFileAndFieldAndKeepsTheDefault) {
  // The process id keeps test processes that run side by side out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("ns-settings-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "data");
  struct Case {
    const char* json;
    const char* message;
  };
  // The first two rows break one rule in different ways: 12345 is too short, while the second key
  // has 24 characters but starts with z, which is no hexadecimal digit. A fault inside a list
  // names its index, as in promotedPackages[1].
  const Case cases[] = {
      {R"({"analytics": {"appKey": "12345"}})", "analytics.appKey: must be 24 hexadecimal digits"},
      {R"({"analytics": {"appKey": "zz0f3c2a9b7d41e6a8c05f21"}})", "analytics.appKey"},
      {R"({"web": {"privacyPolicyUrl": "javascript:void"}})", "web.privacyPolicyUrl"},
      {R"({"web": {"privacyPolicyUrl": "https://a.example/x y"}})", "web.privacyPolicyUrl"},
      {R"({"ads": {"velaId": "12ab"}})", "ads.velaId: must be 7 digits"},
      {R"({"ads": {"rewardCount": "many"}})", "ads.rewardCount: must be a whole number"},
      {R"({"gameServices": {"achievements": ["a", "b"]}})", "gameServices.achievements"},
      {R"({"store": {"promotedPackages": ["a", 3]}})", "store.promotedPackages[1]"},
      {R"({"store": 5})", "store: must be an object"},
      {R"([1, 2])", "must hold one object"},
      {R"({"web": )", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The temporary stream closes at the end of the statement, so the file is complete before Load
    // reads it.
    std::ofstream(dir / "data/ServiceSettings.json") << c.json;
    engine::Resources resources(dir.string());
    std::vector<std::string> errors;
    game::ServiceSettings s = game::ServiceSettings::Load(resources, errors);
    // One fault must give one message, and the ASSERT guards errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("data/ServiceSettings.json: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    EXPECT_TRUE(s.analyticsAppKey.empty());
    EXPECT_TRUE(s.privacyPolicyUrl.empty());
    // 2000 is the default, so the row with "many" must leave it as it was.
    EXPECT_EQ(s.rewardCount, 2000);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
