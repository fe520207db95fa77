#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/social/LocalSocial.h"
#include "tests/support/TempDir.h"

namespace {

using platform::LocalGameServices;

class LocalGameServicesTest : public testing::Test {
 protected:
  void SetUp() override { engine::Log::SetLevel(engine::LogLevel::Warning); }
  void TearDown() override { engine::Log::SetLevel(engine::LogLevel::Info); }

  LocalGameServices::Options Options(bool loginOk = true) const {
    LocalGameServices::Options o;
    // The path lies in the fixture's own folder: services created in one test share a database,
    // and each test starts with none.
    o.databasePath = dir.File(LocalGameServices::kDatabaseName);
    o.playerName = "host42";
    o.loginSucceeds = loginOk;
    o.leaderboards = {{"RireZeVova", "Coins"}, {"lb.level", "Levels"}};
    o.achievements = {{"ach.1", "Veteran"}, {"ach.2", "Nitro"}};
    return o;
  }
  TempDir dir;
};

struct Logins {
  // One list for both events keeps their order, with true for success and false for failure.
  std::vector<bool> heard;
  engine::Connection ok, failed;
  explicit Logins(LocalGameServices& s) {
    ok = s.OnLoginSucceeded().Connect([this] { heard.push_back(true); });
    failed = s.OnLoginFailed().Connect([this] { heard.push_back(false); });
  }
};

TEST_F(LocalGameServicesTest, SignInEndsOnALaterFrameAndCanBeToldToFail) {
  LocalGameServices services(Options(false));
  Logins logins(services);
  services.Initialize();
  EXPECT_TRUE(logins.heard.empty());
  EXPECT_TRUE(services.signingIn());
  services.Tick();
  EXPECT_EQ(logins.heard, std::vector<bool>{false});
  EXPECT_FALSE(services.IsInitialized());

  // A failed sign-in is not final: the same object can try again once the setting changes.
  services.SetLoginSucceeds(true);
  services.Initialize();
  services.Tick();
  EXPECT_EQ(logins.heard, (std::vector<bool>{false, true}));
  EXPECT_TRUE(services.IsInitialized());
  services.Initialize();  // already signed in: no second login event
  services.Tick();
  EXPECT_EQ(logins.heard.size(), 2u);
  services.SignOut();
  EXPECT_FALSE(services.IsInitialized());
}

TEST_F(LocalGameServicesTest, BoardsKeepTheBestScoreAndSurviveARestart) {
  {
    LocalGameServices services(Options());
    services.ReportScore("RireZeVova", 999);  // signed out: ignored
    services.ShowLeaderboard();
    EXPECT_EQ(services.screen(), LocalGameServices::Screen::None) << "the screen needs a sign-in";
    services.Initialize();
    services.Tick();
    services.ReportScore("RireZeVova", 5000);
    // The lower score comes second on purpose: keeping the latest instead of the best would leave
    // 3000.
    services.ReportScore("RireZeVova", 3000);
    services.ReportScore("lb.level", 7);
    // An id with a quote and SQL text must be stored as a plain value. If it were spliced into a
    // statement, it could end the string and drop the table.
    services.ReportScore("x'); DROP TABLE scores;--", 1);
    services.ShowLeaderboard();
    EXPECT_EQ(services.screen(), LocalGameServices::Screen::Leaderboards);
    services.CloseScreen();
    EXPECT_EQ(services.screen(), LocalGameServices::Screen::None);
  }
  // The first instance went out of scope above, so these scores can only come from the file.
  LocalGameServices services(Options());
  services.Initialize();
  services.Tick();
  EXPECT_EQ(services.BestScore("RireZeVova"), 5000);
  auto boards = services.Leaderboards();
  // The two configured boards come first, in the order of the options, followed by the
  // unconfigured id that received a score.
  ASSERT_EQ(boards.size(), 3u);
  EXPECT_EQ(boards[0].info.title, "Coins");
  // Two reports by the same player leave one row, not two.
  ASSERT_EQ(boards[0].scores.size(), 1u);
  EXPECT_EQ(boards[0].scores[0].player, "host42");
  EXPECT_EQ(boards[0].scores[0].rank, 1);
  EXPECT_EQ(boards[1].scores.at(0).score, 7);
  EXPECT_EQ(boards[2].info.id, "x'); DROP TABLE scores;--") << "kept as data";
}

TEST_F(LocalGameServicesTest, AchievementsUnlockOnProgressAndKeepTheHighest) {
  LocalGameServices services(Options());
  services.Initialize();
  services.Tick();
  services.ReportAchievement("ach.2", 40);
  // A lower report after a higher one must not take progress back from 40 to 30.
  services.ReportAchievement("ach.2", 30);
  // This id is not configured, yet a report adds it to the end of the list. At 0 it stays locked,
  // whereas 40 was enough to unlock ach.2.
  services.ReportAchievement("ach.9", 0);
  auto list = services.Achievements();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_FALSE(list[0].unlocked);
  EXPECT_TRUE(list[1].unlocked);
  EXPECT_DOUBLE_EQ(list[1].progress, 40);
  EXPECT_EQ(list[2].info.id, "ach.9");
  EXPECT_FALSE(list[2].unlocked) << "no progress, no unlock";
  services.ShowAchievements();
  EXPECT_EQ(services.screen(), LocalGameServices::Screen::Achievements);
}

TEST_F(LocalGameServicesTest, SocialReportsCompleteOnTheNextFrameAndAuthenticateSignsIn) {
  LocalGameServices services(Options());
  // The social object works through the services, so it is declared after them and therefore
  // destroyed first.
  platform::LocalSocial social(services);
  std::vector<std::string> done;
  auto note = [&](std::string what) {
    // The label is captured by value because the returned callback runs long after note has
    // returned; done is a local of the test and can be captured by reference.
    return [&done, what](bool ok) { done.push_back(what + (ok ? " ok" : " failed")); };
  };

  social.ReportScore(12, "lb.level", note("score"));
  // Failure is reported the same way as success, through the callback on a Tick and not from
  // inside ReportScore.
  social.Tick();
  EXPECT_EQ(done, std::vector<std::string>{"score failed"}) << "signed out";

  EXPECT_FALSE(social.IsAuthenticated());
  social.Authenticate(note("auth"));
  services.Tick();  // the sign-in ends
  EXPECT_TRUE(done.size() == 1u) << "not from inside the login event";
  // The sign-in has already ended; this Tick is what passes the result to the caller.
  social.Tick();
  EXPECT_EQ(done.back(), "auth ok");
  EXPECT_TRUE(social.IsAuthenticated());

  social.ReportScore(12, "lb.level", note("score"));
  social.ReportProgress("ach.1", 6, note("progress"));
  // Both reports are still waiting here, and the single Tick below delivers them in the order they
  // were made.
  EXPECT_EQ(done.size(), 2u);
  social.Tick();
  EXPECT_EQ(done, (std::vector<std::string>{"score failed", "auth ok", "score ok", "progress ok"}));
  EXPECT_EQ(services.BestScore("lb.level"), 12);
  social.ShowAchievementsUI();
  EXPECT_EQ(services.screen(), LocalGameServices::Screen::Achievements);
}

}  // namespace
