#pragma once

#include "platform/ads/Ads.h"

namespace platform {

// Ads that are never ready: nothing is shown and no reward is ever due.
class NullAds : public Ads {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Initialize() override { initialized_ = true; }
  bool IsRewardedReady() const override { return false; }
  void ShowRewarded() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial() override {}
  void ShowBanner(BannerPosition, BannerSize) override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  bool IsLocationInEea() const override { return false; }
  void ShowConsent(bool) override {}

  static NullAds& Shared();

 private:
  bool initialized_ = false;
};

}  // namespace platform
