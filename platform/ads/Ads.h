#pragma once

#include <functional>

namespace platform {

enum class BannerPosition { Top, Bottom };
enum class BannerSize { Banner, SmartBanner };

// Rewarded, interstitial and banner ads and the ad-consent check. On the desktop the ads
// are house ads drawn by the game; readiness and outcomes are settings.
class Ads {
 public:
  // Called once per rewarded ad when it closes: completed (reward due) or skipped.
  using RewardedListener = std::function<void(bool completed)>;

  virtual ~Ads() = default;

  virtual bool IsInitialized() const = 0;
  // Starts the ad service and its consent check.
  virtual void Initialize() = 0;

  virtual bool IsRewardedReady() const = 0;
  virtual void ShowRewarded() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowBanner(BannerPosition position, BannerSize size) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  // Consent: whether the device is in the European Economic Area, and the consent dialog.
  virtual bool IsLocationInEea() const = 0;
  virtual void ShowConsent(bool withCloseButton) = 0;

  void SetRewardedListener(RewardedListener listener) { rewarded_ = std::move(listener); }

 protected:
  void NotifyRewarded(bool completed) {
    if (rewarded_) rewarded_(completed);
  }

 private:
  RewardedListener rewarded_;
};

}  // namespace platform
