/*
 * Keeps a pretend ad service as a small state machine: at most one card, at most one undelivered
 * outcome, and a clock fed with real seconds. The Show methods put up a card if CanShow agrees;
 * the close button, FinishRewarded or the countdown takes it down through Close. Close only
 * records the outcome, and the following Tick, run from BeginFrame, emits it. Initialize has to
 * come first, since cards and banners are refused before it.
 */
#include "platform/ads/HouseAds.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace platform {

std::optional<AdReadiness> ParseAdReadiness(std::string_view text) {
  if (text == "ready") return AdReadiness::Ready;
  if (text == "none") return AdReadiness::None;
  if (text == "slow") return AdReadiness::Slow;
  return std::nullopt;
}

HouseAds::HouseAds(Options options) : options_(options) {}

void HouseAds::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  // The slow delay runs from this call: at clock 10 with a delay of 3, ads are ready at 13.
  readyAt_ = clock_ + options_.slowDelaySeconds;
  engine::Log::Info("ads: house ads started");
}

bool HouseAds::CanShow() const {
  // A waiting outcome blocks new cards, so a second ad cannot overwrite a result not yet
  // delivered.
  if (!initialized_ || card_ != Card::None || pending_ != Outcome::None) return false;
  switch (options_.readiness) {
    case AdReadiness::Ready:
      return true;
    case AdReadiness::None:
      return false;
    case AdReadiness::Slow:
      // The margin absorbs rounding in the summed frame times, which could otherwise hold
      // readiness back for a frame.
      return clock_ + 1e-6 >= readyAt_;
  }
  return false;
}

bool HouseAds::IsRewardedReady() const {
  return CanShow();
}

bool HouseAds::IsInterstitialReady() const {
  return CanShow();
}

void HouseAds::ShowRewarded() {
  if (!CanShow()) {
    engine::Log::Info("ads: no rewarded ad is ready");
    return;
  }
  card_ = Card::Rewarded;
  cardLeft_ = options_.rewardedSeconds;
  ++shownCount_;
  engine::Log::Info("ads: rewarded ad shown");
}

void HouseAds::ShowInterstitial() {
  if (!CanShow()) {
    engine::Log::Info("ads: no interstitial is ready");
    return;
  }
  card_ = Card::Interstitial;
  // No countdown: the card stays until CloseCard.
  cardLeft_ = 0.0;
  ++shownCount_;
  engine::Log::Info("ads: interstitial shown");
}

void HouseAds::ShowBanner(BannerPosition position, BannerSize size) {
  if (!initialized_) {
    engine::Log::Info("ads: banner requested before the ads started");
    return;
  }
  bannerCreated_ = true;
  bannerShown_ = true;
  bannerPosition_ = position;
  bannerSize_ = size;
}

void HouseAds::HideBanner() {
  bannerShown_ = false;
}

void HouseAds::DestroyBanner() {
  bannerShown_ = false;
  bannerCreated_ = false;
}

void HouseAds::ShowConsent(bool) {
  // The desktop is never treated as inside the European Economic Area: no dialog of ours.
  engine::Log::Info("ads: no consent form on the desktop");
}

int HouseAds::secondsLeft() const {
  if (card_ != Card::Rewarded) return 0;
  // The margin keeps a rounding remainder from showing a second too many: 3.0000000001 gives 3,
  // not 4, while 4.2 gives 5.
  return static_cast<int>(std::ceil(cardLeft_ - 1e-9));
}

void HouseAds::Close(Outcome outcome) {
  card_ = Card::None;
  cardLeft_ = 0.0;
  pending_ = outcome;
  // The slow delay starts again after interstitials too.
  readyAt_ = clock_ + options_.slowDelaySeconds;
}

void HouseAds::CloseCard() {
  if (card_ == Card::Rewarded)
    Close(Outcome::Skipped);
  else if (card_ == Card::Interstitial)
    Close(Outcome::None);
}

bool HouseAds::FinishRewarded(bool completed) {
  if (card_ != Card::Rewarded) return false;
  Close(completed ? Outcome::Completed : Outcome::Skipped);
  return true;
}

void HouseAds::SetReadiness(AdReadiness readiness) {
  options_.readiness = readiness;
  // Switching to Slow restarts the wait from now; a card already on show stays up.
  if (readiness == AdReadiness::Slow) readyAt_ = clock_ + options_.slowDelaySeconds;
}

void HouseAds::Tick(double realSeconds) {
  // An outcome decided during the last frame (close button, script, countdown) is
  // delivered now, before this frame's countdown runs.
  if (pending_ != Outcome::None) {
    Outcome outcome = pending_;
    // Cleared before the signal goes out, so a listener that asks for another ad is not refused
    // because of this outcome.
    pending_ = Outcome::None;
    engine::Log::Info("ads: rewarded ad {}",
                      outcome == Outcome::Completed ? "completed" : "skipped");
    NotifyRewarded(outcome == Outcome::Completed, kNetwork, kRewardedPlacement);
  }
  if (realSeconds > 0.0) clock_ += realSeconds;
  if (card_ == Card::Rewarded && realSeconds > 0.0) {
    cardLeft_ -= realSeconds;
    // Uses the same margin as secondsLeft, so the card closes rather than showing 0. The outcome
    // goes out on the next Tick.
    if (cardLeft_ <= 1e-9) Close(Outcome::Completed);
  }
}

void HouseAds::BeginFrame(engine::World& world) {
  // Unscaled time keeps the countdown running while the game is paused.
  Tick(world.time().unscaledDeltaTime());
}

}  // namespace platform
