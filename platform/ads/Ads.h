#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace platform {

enum class BannerPosition { Top, Bottom };
enum class BannerSize { Banner, SmartBanner };

// Rewarded, interstitial and banner ads and the ad-consent check. On the desktop the ads
// are house ads drawn by the game; readiness and outcomes are settings.
class Ads {
 public:
  // A rewarded ad closed: which network served it and for which placement.
  using RewardedSignal =
      engine::Signal<const std::string& /*network*/, const std::string& /*placement*/>;

  virtual ~Ads() = default;

  virtual bool IsInitialized() const = 0;
  // Starts the ad service and its consent check.
  virtual void Initialize() = 0;

  virtual bool IsRewardedReady() const = 0;
  // Shows a rewarded ad if one is ready (otherwise nothing happens). Exactly one of the
  // completed and skipped events follows, on a later frame.
  virtual void ShowRewarded() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowBanner(BannerPosition position, BannerSize size) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  // Consent: whether the device is in the European Economic Area, and the consent dialog.
  virtual bool IsLocationInEea() const = 0;
  virtual void ShowConsent(bool withCloseButton) = 0;

  // Watched to the end: the reward is due.
  RewardedSignal& OnRewardedCompleted() { return completed_; }
  // Closed early: no reward.
  RewardedSignal& OnRewardedSkipped() { return skipped_; }

 protected:
  void NotifyRewarded(bool completed, const std::string& network, const std::string& placement) {
    (completed ? completed_ : skipped_).Emit(network, placement);
  }

 private:
  RewardedSignal completed_;
  RewardedSignal skipped_;
};

}  // namespace platform
