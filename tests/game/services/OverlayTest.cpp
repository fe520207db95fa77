/*
 * Checks that the overlays in the Services scene objects mirror the ad, store and rank services. A
 * test changes a service, runs a frame so that the overlay can pick up the new state, then reads
 * active flags and texts. Button clicks go the other way: they answer the service, and the overlay
 * follows in the next frames.
 */
#include "ServicesFixture.h"
#include "game/services/HouseAdOverlay.h"
#include "game/services/RankOverlay.h"
#include "game/services/StoreConfirmOverlay.h"

namespace servicetest {
namespace {

using OverlayTest = ServicesFixture;

// The path must name an existing object. Hidden ones are found too, which the tests need to check
// that a card is closed.
engine::SceneObject& Find(engine::World& world, const std::string& path) {
  engine::SceneObject* o = world.Find(path);
  EXPECT_NE(o, nullptr) << path;
  return *o;
}

std::string TextOf(engine::World& world, const std::string& path) {
  return Find(world, path).GetComponent<engine::Text>()->text();
}

TEST_F(OverlayTest, TheAdCardAndBannerFollowTheAdService) {
  StartGame();
  auto& card = Find(*world, "Services//AdCard");
  EXPECT_FALSE(card.activeSelf());
  ads->ShowRewarded();
  Frame();
  EXPECT_TRUE(card.activeSelf());
  EXPECT_EQ(TextOf(*world, "Services//AdCountdown"), "5");
  EXPECT_EQ(TextOf(*world, "Services//AdTitle"), game::HouseAdOverlay::kRewardedTitle);
  // The countdown rounds up: one frame in, about 4.98 seconds remain and it shows 5; after these
  // 60 frames about 3.98 remain and it shows 4.
  Frames(60);
  EXPECT_EQ(TextOf(*world, "Services//AdCountdown"), "4");
  Find(*world, "Services//btnAdClose").GetComponent<engine::Button>()->onClick().Invoke();
  Frames(2);
  EXPECT_FALSE(card.activeSelf());

  ads->ShowBanner(platform::BannerPosition::Top, platform::BannerSize::Banner);
  Frame();
  EXPECT_TRUE(Find(*world, "Services//BannerTop").activeSelf());
  EXPECT_FALSE(Find(*world, "Services//BannerBottom").activeSelf());
  // Moving the banner needs no hide in between; the top one must go as the bottom one appears.
  ads->ShowBanner(platform::BannerPosition::Bottom, platform::BannerSize::Banner);
  Frame();
  EXPECT_FALSE(Find(*world, "Services//BannerTop").activeSelf());
  EXPECT_TRUE(Find(*world, "Services//BannerBottom").activeSelf());
  ads->HideBanner();
  Frame();
  EXPECT_FALSE(Find(*world, "Services//BannerBottom").activeSelf());
}

TEST_F(OverlayTest, TheConfirmCardShowsTheProductAndAnswersTheStore) {
  StartGame();
  store->Purchase("720.diamonds");
  Frame();
  EXPECT_TRUE(Find(*world, "Services//StoreCard").activeSelf());
  EXPECT_EQ(TextOf(*world, "Services//StoreProduct"), "720.diamonds");
  EXPECT_EQ(TextOf(*world, "Services//StorePrice"), "$0.99 (sandbox: no money moves)");
  // Read while the card is still open, so the count is from before the grant.
  int diamonds = player().Tickets();
  Find(*world, "Services//btnStoreBuy").GetComponent<engine::Button>()->onClick().Invoke();
  Frames(2);
  EXPECT_FALSE(Find(*world, "Services//StoreCard").activeSelf());
  EXPECT_EQ(player().Tickets(), diamonds + 720);

  store->Purchase("720.diamonds");
  Frame();
  Find(*world, "Services//btnStoreCancel").GetComponent<engine::Button>()->onClick().Invoke();
  Frames(2);
  // Still only the first purchase's 720: a cancelled one grants nothing and ends in the failure
  // toast.
  EXPECT_EQ(player().Tickets(), diamonds + 720);
  EXPECT_EQ(toasts.back(), "购买失败");
}

TEST_F(OverlayTest, TheRankPanelListsBoardsAndAchievements) {
  StartGame();
  services->ReportScore("RireZeVova", 4321);
  services->ReportAchievement(game::ServiceSettings::Current().achievements[1], 30);
  services->ShowLeaderboard();
  Frame();
  EXPECT_TRUE(Find(*world, "Services//RankPanel").activeSelf());
  EXPECT_EQ(TextOf(*world, "Services//RankTitle"), "Leaderboards");
  std::string list = TextOf(*world, "Services//RankList");
  // The match stops before the score, since the coin balance is reported to this board too and may
  // exceed 4321.
  EXPECT_NE(list.find("Coins\n   1. tester   "), std::string::npos) << list;
  // A board without scores is still listed, with a line saying so.
  EXPECT_NE(list.find("Levels\n   no scores yet"), std::string::npos) << list;

  // Asked for while the leaderboards are open: the same panel changes its title and list.
  services->ShowAchievements();
  Frame();
  EXPECT_EQ(TextOf(*world, "Services//RankTitle"), "Achievements");
  list = TextOf(*world, "Services//RankList");
  EXPECT_NE(list.find("Unlocked  " + game::ServiceSettings::Current().achievements[1]),
            std::string::npos)
      << list;
  Find(*world, "Services//btnRankClose").GetComponent<engine::Button>()->onClick().Invoke();
  Frame();
  EXPECT_FALSE(Find(*world, "Services//RankPanel").activeSelf());
}

}  // namespace
}  // namespace servicetest
