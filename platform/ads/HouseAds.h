#pragma once

#include <optional>
#include <string_view>

#include "engine/core/System.h"
#include "platform/ads/Ads.h"

namespace platform {

// How house ads become ready: always, never, or some seconds after start-up and after
// each ad that was shown.
enum class AdReadiness { Ready, None, Slow };
std::optional<AdReadiness> ParseAdReadiness(std::string_view text);

// The desktop ads: house ads the game draws over everything. A rewarded ad is a card with a
// countdown and a close button: closing it early reports skipped, the end of the countdown
// reports completed. An interstitial is a card with a close button; a banner is a strip at
// the requested edge. The service only keeps the state; the game draws it and forwards the
// close button. Outcomes are delivered at the start of a frame, never from inside the
// caller that caused them.
class HouseAds : public Ads, public engine::System {
 public:
  static constexpr const char* kNetwork = "house";
  static constexpr const char* kRewardedPlacement = "rewardedVideo";

  enum class Card { None, Rewarded, Interstitial };

  struct Options {
    AdReadiness readiness = AdReadiness::Ready;
    double rewardedSeconds = 5.0;
    double slowDelaySeconds = 3.0;
  };

  explicit HouseAds(Options options);
  HouseAds() : HouseAds(Options{}) {}

  bool IsInitialized() const override { return initialized_; }
  void Initialize() override;
  bool IsRewardedReady() const override;
  void ShowRewarded() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial() override;
  void ShowBanner(BannerPosition position, BannerSize size) override;
  void HideBanner() override;
  void DestroyBanner() override;
  bool IsLocationInEea() const override { return false; }
  void ShowConsent(bool withCloseButton) override;

  // ---- what the game draws
  Card card() const { return card_; }
  // Whole seconds left on a rewarded card's countdown, rounded up (5, 4 ... 1).
  int secondsLeft() const;
  bool bannerShown() const { return bannerShown_; }
  bool bannerCreated() const { return bannerCreated_; }
  BannerPosition bannerPosition() const { return bannerPosition_; }
  BannerSize bannerSize() const { return bannerSize_; }
  int shownCount() const { return shownCount_; }
  // A rewarded ad has closed and its outcome waits for the next frame.
  bool outcomePending() const { return pending_ != Outcome::None; }

  // ---- what the player or a script does
  // The card's close button: a rewarded ad still counting down is skipped.
  void CloseCard();
  // Ends the rewarded ad on show at once, as completed or skipped. False if none is on show.
  bool FinishRewarded(bool completed);
  void SetReadiness(AdReadiness readiness);
  AdReadiness readiness() const { return options_.readiness; }

  // Advances the countdown by real seconds and delivers a finished rewarded ad's outcome.
  void Tick(double realSeconds);
  void BeginFrame(engine::World& world) override;

 private:
  enum class Outcome { None, Completed, Skipped };
  void Close(Outcome outcome);
  bool CanShow() const;

  Options options_;
  bool initialized_ = false;
  double clock_ = 0.0;
  double readyAt_ = 0.0;
  Card card_ = Card::None;
  double cardLeft_ = 0.0;
  Outcome pending_ = Outcome::None;
  bool bannerCreated_ = false;
  bool bannerShown_ = false;
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  BannerSize bannerSize_ = BannerSize::Banner;
  int shownCount_ = 0;
};

}  // namespace platform
