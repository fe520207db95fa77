/*
 * Follows sign-in, scores, achievements and notices from the game's calls to the service that
 * receives them. Most tests use the fixture's local services, which need a frame before a sign-in
 * result or screen can be checked. Where the exact calls matter, a RecordingSocial is provided to
 * the world instead, and the fixture's own object is provided again at the end because the
 * recorder lives on the test's stack. Starting the game signs in by itself, so loginSucceeds must
 * be set before StartGame.
 */
#include "ServicesFixture.h"
#include "engine/resources/Resources.h"
#include "game/services/HostCall.h"
#include "game/services/SdkAppPurchasing.h"
#include "game/services/SdkGameServ.h"
#include "game/services/ServiceNotice.h"
#include "game/services/SocialAndroid.h"
#include "game/text_audio/TextLuangerManager.h"

namespace servicetest {
namespace {

using GameServicesTest = ServicesFixture;

// A social interface that records what was asked of it and answers at once.
class RecordingSocial : public platform::Social {
 public:
  // Signed in from the outset, so requests go straight to reporting and the recorded list holds no
  // sign-in step.
  bool IsAuthenticated() const override { return true; }
  void Authenticate(Done done) override { done(true); }
  // The call is recorded before the answer is given, because done may itself make the next call,
  // such as opening the screen; the list then keeps the true order.
  void ReportScore(long long score, std::string_view board, Done done) override {
    calls.push_back("score " + std::to_string(score) + " " + std::string(board));
    done(reportsSucceed);
  }
  void ReportProgress(std::string_view id, double progress, Done done) override {
    // The cast drops the fraction: a progress of 30.0 is recorded as "30", where to_string on the
    // double would give "30.000000".
    calls.push_back("progress " + std::string(id) + " " + std::to_string(long(progress)));
    done(reportsSucceed);
  }
  void ShowLeaderboardUI() override { calls.push_back("leaderboard screen"); }
  void ShowAchievementsUI() override { calls.push_back("achievement screen"); }
  std::vector<std::string> calls;
  // The answer given to both kinds of report; false plays a service that refuses them.
  bool reportsSucceed = true;
};

// The services' fixed notices are shown in the player's language from the shipped sheet;
// English shows each exactly as the code writes it.
TEST(ServiceNotices, FixedNoticesFollowTheLanguageAndEnglishKeepsThemAsWritten) {
  using game::TextLuangerManager;
  engine::Resources resources(NS_SOURCE_DIR "/assets");
  TextLuangerManager::Reset();
  TextLuangerManager::Init(resources, nullptr);
  const std::string_view notices[] = {"Logged in successfully",
                                      "Login failed",
                                      "Sign Out!!",
                                      "Remove Ads",
                                      game::SdkAppPurchasing::kNotAvailableToast,
                                      game::SdkAppPurchasing::kNotReadyToast,
                                      game::SdkAppPurchasing::kFailedToast,
                                      game::HostCall::kShareCopied,
                                      game::HostCall::kShareFailed};
  // Right after Init the language is English, where each notice must come back unchanged.
  for (auto n : notices) EXPECT_EQ(game::ServiceNotice::InLanguage(n), n);
  TextLuangerManager::ChangeLuanage(game::LanguageType::Arabic);
  EXPECT_EQ(game::ServiceNotice::InLanguage("Logged in successfully"), "تم تسجيل الدخول بنجاح");
  for (auto n : notices) {
    const std::string shown = game::ServiceNotice::InLanguage(n);
    EXPECT_FALSE(shown.empty());
    EXPECT_NE(shown, n) << n << " has an Arabic text";
  }
  // Arabic is still selected here: a text that is not one of the notices passes through
  // untranslated.
  EXPECT_EQ(game::ServiceNotice::InLanguage("+coins_100"), "+coins_100") << "others as they stand";
  // The language is static; without this, later tests would see Arabic texts.
  TextLuangerManager::Reset();
}

TEST_F(GameServicesTest, SignInResultsAreAnnouncedAndSent) {
  loginSucceeds = false;
  StartGame();  // the start-up sign-in fails
  EXPECT_EQ(Count("RankingLogin / Failed"), 1);
  EXPECT_EQ(toasts, std::vector<std::string>{"Login failed"});
  services->SetLoginSucceeds(true);
  // Signed out at this point, so the request turns into a new sign-in, now set to succeed.
  game::SdkGameServ::instance->ShowRanking();
  Frame();
  EXPECT_EQ(Count("RankingLogin / Succeeded"), 1);
  EXPECT_EQ(toasts.back(), "Logged in successfully");
  game::SdkGameServ::instance->GameServSignOut();
  EXPECT_EQ(toasts.back(), "Sign Out!!");
  EXPECT_FALSE(services->IsInitialized());
}

// The first request spends itself on signing in: no screen and no Show event follow, even after
// the sign-in succeeds. The player has to ask again, and the second request opens the boards.
TEST_F(GameServicesTest, ALeaderboardRequestWhileSignedOutOnlySignsIn) {
  loginSucceeds = false;
  StartGame();
  services->SetLoginSucceeds(true);
  analytics.events.clear();
  game::SdkGameServ::instance->ShowRanking();
  Frame();
  EXPECT_EQ(services->screen(), platform::LocalGameServices::Screen::None);
  EXPECT_EQ(Count("RankingLogin / Show"), 0);
  EXPECT_TRUE(services->IsInitialized());
  game::SdkGameServ::instance->ShowRanking();
  EXPECT_EQ(Count("RankingLogin / Show"), 1);
  EXPECT_EQ(services->screen(), platform::LocalGameServices::Screen::Leaderboards);
}

TEST_F(GameServicesTest, TheCoinBalanceGoesToTheCoinLeaderboard) {
  StartGame();
  game::SdkGameServ::instance->RankingReportScore(777);
  player().AddCoins(1000);
  int coins = player().Coins();  // every read reports the balance
  // The board keeps the best score, so the larger of 777 and the balance remains, whichever was
  // reported last.
  EXPECT_EQ(services->BestScore("RireZeVova"), std::max(777, coins));
}

TEST_F(GameServicesTest, AchievementThresholds) {
  StartGame();
  RecordingSocial recording;
  world->Provide<platform::Social>(&recording);
  game::SocialAndroid* social = game::SocialAndroid::socialAndroid.get();
  ASSERT_NE(social, nullptr);
  // The ids are in the order of the five figures passed below.
  const auto& ids = game::ServiceSettings::Current().achievements;

  // Each figure is one below its threshold, so no progress is sent, yet the screen still opens.
  social->ShowAchievementsRequested(5, 29, 99999, 1999, 1);
  EXPECT_EQ(recording.calls, std::vector<std::string>{"achievement screen"});
  EXPECT_EQ(social->showType, 1);

  recording.calls.clear();
  // Each figure now exactly meets its threshold, which counts as reached: 6, 30, 100000, 2000 and
  // 2. The figure itself is sent as the progress, and the screen opens after the five reports.
  social->ShowAchievementsRequested(6, 30, 100000, 2000, 2);
  EXPECT_EQ(recording.calls, (std::vector<std::string>{
                                 "progress " + ids[0] + " 6", "progress " + ids[1] + " 30",
                                 "progress " + ids[2] + " 100000", "progress " + ids[3] + " 2000",
                                 "progress " + ids[4] + " 2", "achievement screen"}));
  world->Provide<platform::Social>(static_cast<platform::Social*>(this->social));
}

// Types 0 and 2 leave no call at all, neither a report nor a screen; type 1 sends the score first
// and then opens the screen, whatever the answer to the report.
TEST_F(GameServicesTest, OnlyTheLevelLeaderboardTakesAScoreAndAFailedReportStillShowsIt) {
  StartGame();
  RecordingSocial recording;
  world->Provide<platform::Social>(&recording);
  game::SocialAndroid* social = game::SocialAndroid::socialAndroid.get();
  const std::string level = game::ServiceSettings::Current().levelLeaderboard;
  for (int type : {0, 2}) {
    game::GameManager::ShowLeaderboardsRequested(12, type);
    EXPECT_TRUE(recording.calls.empty()) << "type " << type;
  }
  recording.reportsSucceed = false;
  game::GameManager::ShowLeaderboardsRequested(12, 1);
  EXPECT_EQ(recording.calls, (std::vector<std::string>{"score 12 " + level, "leaderboard screen"}));
  // The request is remembered in these two fields, from which SignInCallback repeats it.
  EXPECT_EQ(social->tmpscore, 12);
  EXPECT_EQ(social->tmptype, 1);

  // A sign-in repeats the pending request; a failed one does nothing.
  recording.calls.clear();
  social->SignInCallback(false);
  EXPECT_TRUE(recording.calls.empty());
  social->SignInCallback(true);
  EXPECT_EQ(recording.calls.front(), "score 12 " + level);

  // Without the platform game services there is no activity to ask on the desktop.
  recording.calls.clear();
  game::GameManager::SetbVelaRank(false);
  game::GameManager::ShowLeaderboardsRequested(12, 1);
  // Switched back straight after the one call, so the setting does not carry over into later
  // tests.
  game::GameManager::SetbVelaRank(true);
  EXPECT_TRUE(recording.calls.empty());
  world->Provide<platform::Social>(static_cast<platform::Social*>(this->social));
}

// The same request as above, but through the fixture's own social object, down to the local
// services that store the score.
TEST_F(GameServicesTest, TheLevelScoreLandsInTheLocalLeaderboardAndItsScreenOpens) {
  StartGame();
  game::GameManager::ShowLeaderboardsRequested(9, 1);
  Frame();
  EXPECT_EQ(services->BestScore(game::ServiceSettings::Current().levelLeaderboard), 9);
  EXPECT_EQ(services->screen(), platform::LocalGameServices::Screen::Leaderboards);
  // The façade's achievement request does nothing.
  services->CloseScreen();
  // These figures reach every threshold in AchievementThresholds, and the screen was closed just
  // before, so a screen opened by this call would show.
  game::GameManager::ShowAchievementsRequested(6, 30, 100000, 2000, 2);
  Frame();
  EXPECT_EQ(services->screen(), platform::LocalGameServices::Screen::None);
}

}  // namespace
}  // namespace servicetest
