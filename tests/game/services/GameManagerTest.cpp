/*
 * Calls the static GameManager functions in a running game and reads the outcome from the
 * fixture's recorders: the ad service's card and banner, the analytics events, opened addresses,
 * the clipboard and toasts. Event lists are compared whole, so tests clear them after the start
 * and just before the calls they examine. The pending reward kind, the life-cycle state and the
 * consent region are static; tests set them explicitly rather than rely on what an earlier test
 * left.
 */
#include "game/shell/GameManager.h"

#include "ServicesFixture.h"
#include "game/data/PreferenceStore.h"
#include "game/services/ConsentAdmob.h"
#include "game/services/ConsentUI.h"
#include "game/shell/GameLc.h"

namespace servicetest {
namespace {

using game::AdGetType;
using game::GameManager;
using GameManagerTest = ServicesFixture;

// Runs the same calls twice, without and with the stored Remove entry. Banners and interstitials
// must then send no event at all, not even the click, while the rewarded part expects the same
// result in both passes.
TEST_F(GameManagerTest, RemoveAdsBlocksBannersAndInterstitialsButNeverRewardedAds) {
  for (bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "Remove stored true" : "Remove absent");
    StartGame();
    analytics.events.clear();
    // Written after the start, and the next check expects it to hold at once, with no restart.
    if (removed) game::PreferenceStore(*prefs).SetBool("Remove", true);
    EXPECT_EQ(GameManager::RemoveAdsHolds(), removed);

    GameManager::ShowBannerAd(game::BannerAdPosition::Top, game::BannerAdSize::Banner);
    EXPECT_EQ(ads->bannerShown(), !removed);
    GameManager::ShowInterstitialAd();
    // Compares two truth values: the interstitial is up exactly when ads are not removed.
    EXPECT_EQ(ads->card() == platform::HouseAds::Card::Interstitial, !removed);
    ads->CloseCard();
    Frame();
    std::vector<std::string> expected;
    if (!removed)
      expected = {"BannerAD / Click", "Btn_InterstitialAD / Click", "InterstitialAD / Show"};
    EXPECT_EQ(analytics.events, expected);

    // Hiding and destroying always go through.
    ads->ShowBanner(platform::BannerPosition::Bottom, platform::BannerSize::Banner);
    // The banner was put up through the ad service itself, since ShowBannerAd does nothing once
    // Remove is set; this way both passes have a banner to take down.
    GameManager::HideBannerAd();
    EXPECT_FALSE(ads->bannerShown());
    GameManager::DestroyBannerAd();
    EXPECT_FALSE(ads->bannerCreated());

    analytics.events.clear();
    GameManager::ShowRewardedAd(AdGetType::Nos);
    EXPECT_EQ(ads->card(), platform::HouseAds::Card::Rewarded);
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"Btn_RewardedAD / Click", "RewardedAD / Show_Nos"}));
    // The game is stopped before its save is deleted, so the next pass starts from a fresh file.
    Stop();
    std::filesystem::remove(UserFile("prefs.db"));
  }
}

TEST_F(GameManagerTest, ARewardedRequestWithNoAdReadyOnlyClicksAndKeepsThePendingKind) {
  StartGame();
  // A kind different from the one requested below, so that an overwritten value would show.
  game::GameMgr::gt = AdGetType::Nos;
  ads->SetReadiness(platform::AdReadiness::None);
  analytics.events.clear();
  EXPECT_FALSE(GameManager::_ReadyRewardedAd());
  GameManager::ShowRewardedAd(AdGetType::Coins);
  EXPECT_EQ(analytics.events, std::vector<std::string>{"Btn_RewardedAD / Click"});
  EXPECT_EQ(game::GameMgr::gt, AdGetType::Nos);
  EXPECT_EQ(ads->card(), platform::HouseAds::Card::None);

  // A later ad started elsewhere (the pending kind set by a screen) grants the old kind.
  ads->SetReadiness(platform::AdReadiness::Ready);
  int nos = player().Nos();
  int coins = player().Coins();
  // Goes past GameManager, so nothing sets the pending kind again: it is still Nos from above, and
  // the completion grants 3 nos and no coins although coins were requested last.
  ads->ShowRewarded();
  ads->FinishRewarded(true);
  Frame();
  EXPECT_EQ(player().Nos(), nos + 3);
  EXPECT_EQ(player().Coins(), coins);
}

TEST_F(GameManagerTest, InterstitialWithNoneReadySendsOnlyTheClick) {
  StartGame();
  ads->SetReadiness(platform::AdReadiness::None);
  analytics.events.clear();
  GameManager::ShowInterstitialAd();
  EXPECT_EQ(analytics.events, std::vector<std::string>{"Btn_InterstitialAD / Click"});
}

// Each call sets one state and logs one line. Of the seven, BackMenu alone runs the action it is
// given; LoadGame, ExitGame and MoreGame take one but must not run it. The calls that take no
// action are wrapped in lambdas to fit the table's pointer type.
TEST_F(GameManagerTest, LifeCycleStatesAndTheirActions) {
  Start();
  std::vector<std::string> lines;
  engine::Log::SetLevel(engine::LogLevel::Info);
  // Declared after lines, so the connection is destroyed before the vector its listener writes to.
  engine::Connection line = engine::Log::OnLine().Connect(
      [&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  struct Case {
    const char* name;
    void (*call)(const std::function<void()>&);
    game::GameStateLc state;
    const char* line;
    bool runsAction;
  };
  const Case cases[] = {
      {"GameStart", [](const std::function<void()>&) { GameManager::GameStart(); },
       game::GameStateLc::MENU, "Lc++GameStart", false},
      {"LoadGame", GameManager::LoadGame, game::GameStateLc::GAMEPLAY, "Lc++LoadGame", false},
      {"GamePause", [](const std::function<void()>&) { GameManager::GamePause(); },
       game::GameStateLc::PAUSE, "Lc++GamePause", false},
      {"GameOver", [](const std::function<void()>&) { GameManager::GameOver(); },
       game::GameStateLc::GAMEOVER, "Lc++GameOver", false},
      {"BackMenu", GameManager::BackMenu, game::GameStateLc::MENU, "Lc++ExitMenu", true},
      {"ExitGame", GameManager::ExitGame, game::GameStateLc::EXIT, "Lc++ExitGame", false},
      {"MoreGame", GameManager::MoreGame, game::GameStateLc::MORE, "Lc++MoreGame", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // GameStart and BackMenu both end in MENU, so the state is reset for each row; otherwise a
    // call that set nothing could pass on an old value.
    game::GameLc::gameState = game::GameStateLc::NONE;
    lines.clear();
    bool ran = false;
    c.call([&] { ran = true; });
    EXPECT_EQ(game::GameLc::gameState, c.state);
    EXPECT_EQ(lines, std::vector<std::string>{c.line});
    EXPECT_EQ(ran, c.runsAction);
  }
}

TEST_F(GameManagerTest, PrivacyAddressOrConsentDialog) {
  StartGame();
  GameManager::OpenPrivateURL();
  EXPECT_EQ(opened, std::vector<std::string>{"https://nitrostreets.example/privacy"});

  game::ConsentUI* consent = game::ConsentUI::consentUI.get();
  ASSERT_NE(consent, nullptr);
  game::ConsentAdmob::isLocationInEea = true;
  GameManager::OpenPrivateURL();
  // The flag is static, so it is cleared as soon as the call has read it.
  game::ConsentAdmob::isLocationInEea = false;
  // Still one address: in the region the call opened the dialog instead of the page.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(consent->consentObj->activeSelf());
  EXPECT_TRUE(consent->closeObj->activeSelf());
  // From the dialog the privacy page is one step further, through its about action.
  consent->ConsentAbout();
  EXPECT_EQ(opened.back(), "https://nitrostreets.example/privacy");
  consent->ConsentYes();
  EXPECT_FALSE(consent->consentObj->activeSelf());
}

TEST_F(GameManagerTest, StorePagesOpenOnTheWebWithoutAStoreAppAndSharingCopies) {
  StartGame();
  EXPECT_EQ(game::GameLc::packageName, "com.nitrostreets.racing") << "from the settings file";
  // RateGame builds the address from GameLc::packageName, OpenDownload from its argument.
  GameManager::RateGame();
  GameManager::OpenDownload("com.nitrostreets.drift");
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "https://play.google.com/store/apps/details?id=com.nitrostreets.racing",
                        "https://play.google.com/store/apps/details?id=com.nitrostreets.drift"}));
  GameManager::ShareOther();
  EXPECT_EQ(clipboard,
            "Nitro Streets Great Game. Download Url "
            "https://play.google.com/store/apps/details?id=com.nitrostreets.racing");
  EXPECT_EQ(toasts.back(), "Share text copied to the clipboard");
}

}  // namespace
}  // namespace servicetest
