/*
 * Checks an ad provider that shows its own cards and banner and reports rewarded outcomes to the
 * game through signals. Time passes only through Tick. Ending a rewarded card, by countdown, close
 * or script, only records the outcome, and a later Tick delivers it; the tests therefore look for
 * silence first, then tick and look again. Nothing can be shown before Initialize.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/ads/HouseAds.h"

namespace {

using platform::AdReadiness;
using platform::HouseAds;

// Records the outcomes the game would hear.
struct Outcomes {
  std::vector<std::string> heard;
  engine::Connection completed, skipped;
  // The callbacks capture this, so the recorder must stay at one address for as long as the ads
  // can signal.
  explicit Outcomes(HouseAds& ads) {
    completed =
        ads.OnRewardedCompleted().Connect([this](const std::string& network, const std::string& p) {
          heard.push_back("completed " + network + " " + p);
        });
    skipped = ads.OnRewardedSkipped().Connect(
        [this](const std::string&, const std::string&) { heard.push_back("skipped"); });
  }
};

class HouseAdsTest : public testing::Test {
 protected:
  // The log level is global to the process, so TearDown sets Info for the tests that follow.
  void SetUp() override { engine::Log::SetLevel(engine::LogLevel::Warning); }
  void TearDown() override { engine::Log::SetLevel(engine::LogLevel::Info); }
  // Frames of 1/60 s.
  static void Run(HouseAds& ads, double seconds) {
    // Adding 0.5 rounds to the nearest frame, since plain truncation could lose one when the
    // product falls just under a whole number.
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) ads.Tick(1.0 / 60.0);
  }
};

TEST_F(HouseAdsTest, RewardedCountsDownFiveSecondsThenCompletesOnALaterFrame) {
  HouseAds ads;
  Outcomes outcomes(ads);
  ads.Initialize();
  ASSERT_TRUE(ads.IsRewardedReady());
  ads.ShowRewarded();
  EXPECT_EQ(ads.card(), HouseAds::Card::Rewarded);
  EXPECT_EQ(ads.secondsLeft(), 5);
  EXPECT_FALSE(ads.IsRewardedReady()) << "a second ad while one is on show";
  // Half a second of the five remains and is shown as 1, so the displayed count rounds up and
  // never reads 0 while the card is open.
  Run(ads, 4.5);
  EXPECT_EQ(ads.secondsLeft(), 1);
  EXPECT_TRUE(outcomes.heard.empty());
  // This completes 300 frames, or five seconds. The card closes in the last of them, but the
  // outcome waits for the next Tick.
  Run(ads, 0.5);
  EXPECT_EQ(ads.card(), HouseAds::Card::None);
  EXPECT_TRUE(outcomes.heard.empty()) << "delivered in the frame that ended the countdown";
  ads.Tick(1.0 / 60.0);
  EXPECT_EQ(outcomes.heard, std::vector<std::string>{"completed house rewardedVideo"});
  Run(ads, 1.0);
  EXPECT_EQ(outcomes.heard.size(), 1u) << "one outcome per ad";
}

TEST_F(HouseAdsTest, ClosingEarlyIsSkippedAndScriptsDecideAtOnce) {
  // One row for each way to end a card early. The lambdas capture nothing, which is what lets them
  // convert to a plain function pointer.
  struct Case {
    const char* name;
    void (*act)(HouseAds&);
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"close button", [](HouseAds& a) { a.CloseCard(); }, {"skipped"}},
      {"script skip", [](HouseAds& a) { EXPECT_TRUE(a.FinishRewarded(false)); }, {"skipped"}},
      {"script complete",
       [](HouseAds& a) { EXPECT_TRUE(a.FinishRewarded(true)); },
       {"completed house rewardedVideo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HouseAds ads;
    Outcomes outcomes(ads);
    ads.Initialize();
    ads.ShowRewarded();
    // One second in, the countdown is far from its end, so the outcome can only come from the
    // action.
    Run(ads, 1.0);
    c.act(ads);
    EXPECT_EQ(ads.card(), HouseAds::Card::None);
    EXPECT_TRUE(outcomes.heard.empty()) << "never from inside the call";
    // A Tick of zero length is enough: delivery needs another call, not elapsed time.
    ads.Tick(0.0);
    EXPECT_EQ(outcomes.heard, c.heard);
    EXPECT_FALSE(ads.FinishRewarded(true)) << "nothing on show any more";
  }
}

TEST_F(HouseAdsTest, ReadinessFollowsTheSetting) {
  HouseAds none({AdReadiness::None, 5.0, 3.0});
  Outcomes heard(none);
  none.Initialize();
  EXPECT_FALSE(none.IsRewardedReady());
  EXPECT_FALSE(none.IsInterstitialReady());
  none.ShowRewarded();
  EXPECT_EQ(none.card(), HouseAds::Card::None);
  // Ten seconds is longer than a whole countdown, so a card opened by mistake would have reported
  // by now.
  Run(none, 10.0);
  EXPECT_TRUE(heard.heard.empty()) << "an ad that was never shown reports nothing";

  HouseAds notStarted;
  EXPECT_FALSE(notStarted.IsRewardedReady()) << "ready only once started";

  // With Slow the last option is the wait in seconds: not ready at the start, ready once 3 s have
  // been ticked.
  HouseAds slow({AdReadiness::Slow, 5.0, 3.0});
  slow.Initialize();
  EXPECT_FALSE(slow.IsRewardedReady());
  Run(slow, 3.0);
  EXPECT_TRUE(slow.IsRewardedReady());
  // An interstitial also takes rewarded ads out of readiness, so both kinds share the wait. It
  // starts over in full: 2.5 s is too short, and another 0.5 s completes it.
  slow.ShowInterstitial();
  EXPECT_EQ(slow.card(), HouseAds::Card::Interstitial);
  slow.CloseCard();
  EXPECT_FALSE(slow.IsRewardedReady()) << "slow: not ready right after a show";
  Run(slow, 2.5);
  EXPECT_FALSE(slow.IsRewardedReady());
  Run(slow, 0.5);
  EXPECT_TRUE(slow.IsRewardedReady());

  // A change of setting takes effect at once, without a Tick and without a new slow wait.
  slow.SetReadiness(AdReadiness::None);
  EXPECT_FALSE(slow.IsRewardedReady());
  slow.SetReadiness(AdReadiness::Ready);
  EXPECT_TRUE(slow.IsRewardedReady());
}

TEST_F(HouseAdsTest, InterstitialCloseReportsNoReward) {
  HouseAds ads;
  Outcomes outcomes(ads);
  ads.Initialize();
  ads.ShowInterstitial();
  // Far longer than the rewarded countdown, to show that an interstitial has no timer of its own.
  Run(ads, 30.0);
  EXPECT_EQ(ads.card(), HouseAds::Card::Interstitial) << "stays until closed";
  ads.CloseCard();
  Run(ads, 1.0);
  EXPECT_TRUE(outcomes.heard.empty());
  EXPECT_EQ(ads.shownCount(), 1);
}

TEST_F(HouseAdsTest, BannerStripAtTheRequestedEdge) {
  HouseAds ads;
  // This request uses another size than the next one, so the size checked below can only come from
  // the call made after Initialize.
  ads.ShowBanner(platform::BannerPosition::Top, platform::BannerSize::Banner);
  EXPECT_FALSE(ads.bannerShown()) << "not before the ads started";
  ads.Initialize();
  ads.ShowBanner(platform::BannerPosition::Top, platform::BannerSize::SmartBanner);
  EXPECT_TRUE(ads.bannerShown());
  EXPECT_EQ(ads.bannerPosition(), platform::BannerPosition::Top);
  EXPECT_EQ(ads.bannerSize(), platform::BannerSize::SmartBanner);
  // Hiding keeps the banner in existence and only takes it off show; destroying it is a separate
  // step.
  ads.HideBanner();
  EXPECT_FALSE(ads.bannerShown());
  EXPECT_TRUE(ads.bannerCreated());
  ads.DestroyBanner();
  EXPECT_FALSE(ads.bannerCreated());
}

TEST(AdReadinessParse, KnownWordsOnly) {
  EXPECT_EQ(platform::ParseAdReadiness("ready"), AdReadiness::Ready);
  EXPECT_EQ(platform::ParseAdReadiness("none"), AdReadiness::None);
  EXPECT_EQ(platform::ParseAdReadiness("slow"), AdReadiness::Slow);
  // Matching is case-sensitive, and an unknown or empty word gives an empty result instead of a
  // default, leaving that choice to the caller.
  EXPECT_FALSE(platform::ParseAdReadiness("Ready"));
  EXPECT_FALSE(platform::ParseAdReadiness(""));
}

}  // namespace
