#include "game/services/AdsManager.h"

#include "ServicesFixture.h"
#include "game/shell/GameInterfaceImp.h"

namespace servicetest {
namespace {

using game::AdGetType;
using game::GameManager;
using AdsManagerTest = ServicesFixture;

TEST_F(AdsManagerTest, ACoinsAdCompletedInTheGarageLeavesFiveThousandMoreCoinsInPrefs) {
  StartGame();
  int before = player().Coins();
  GameManager::ShowRewardedAd(AdGetType::Coins);
  ASSERT_EQ(ads->card(), platform::HouseAds::Card::Rewarded);
  // The card counts down five seconds of real time, then reports completion.
  Frames(5 * 60 + 2);
  EXPECT_EQ(ads->card(), platform::HouseAds::Card::None);
  EXPECT_EQ(prefs->GetInt("STR_COINS"), before + 5000);
  EXPECT_EQ(toasts.back(), "Get5000Coin");
  EXPECT_EQ(Count("Btn_RewardedAD / Click"), 1);
  EXPECT_EQ(Count("RewardedAD / Show_Coins"), 2) << "on show and again on completion";
}

TEST_F(AdsManagerTest, ASkippedAdGrantsNothingAndSendsNoCompletionEvent) {
  StartGame();
  toasts.clear();
  int coins = player().Coins();
  GameManager::ShowRewardedAd(AdGetType::Coins);
  Frames(60);
  ads->CloseCard();  // the close button, a second into the countdown
  Frames(10 * 60);
  EXPECT_EQ(player().Coins(), coins);
  EXPECT_EQ(Count("RewardedAD / Show_Coins"), 1) << "only the one sent on show";
  EXPECT_TRUE(toasts.empty());
}

// The scene test happens when the completion arrives, not when the ad was asked for.
TEST_F(AdsManagerTest, ACompletionAfterASceneChangeFollowsTheNewScenesRules) {
  StartGame();
  game::GameInterfaceImp::allRecond = 600;
  GameManager::ShowRewardedAd(AdGetType::DoubleReward);
  Load("1");  // a race scene: the services' object survived
  int coins = player().Coins();
  ASSERT_TRUE(ads->FinishRewarded(true));
  Frame();
  EXPECT_EQ(player().Coins(), coins + 600) << "race rule: the race reward once more";
  EXPECT_EQ(toasts.back(), "Get1200Coin");
  EXPECT_EQ(game::GameContext::gameContext->gameConfig.rewadMultiple, 1);

  // And back: asked for in the race, completed in the front end.
  GameManager::ShowRewardedAd(AdGetType::DoubleReward);
  Load("Garage");
  coins = player().Coins();
  ASSERT_TRUE(ads->FinishRewarded(true));
  Frame();
  EXPECT_EQ(player().Coins(), coins) << "front-end rule: no coins";
  EXPECT_EQ(game::GameContext::gameContext->gameConfig.rewadMultiple, 2);
}

TEST_F(AdsManagerTest, EveryGarageVisitKeepsOneAdsManagerThatGrantsOnce) {
  StartGame();
  Load("1");
  Load("Garage");
  Load("Garage");
  int managers = 0;
  world->ForEachObject([&](engine::SceneObject& o) {
    if (o.GetComponent<game::AdsManager>()) ++managers;
  });
  EXPECT_EQ(managers, 1);
  int nos = player().Nos();
  GameManager::ShowRewardedAd(AdGetType::Nos);
  ads->FinishRewarded(true);
  Frame();
  EXPECT_EQ(player().Nos(), nos + 3);
  EXPECT_EQ(Count("RewardedAD / Show_Nos"), 2);
}

}  // namespace
}  // namespace servicetest
