/*
 * A static front through which game code reaches analytics, ads and the store or sharing services
 * without holding a world. Attach supplies the world, and each call looks its port up there again,
 * falling back to the shared null implementation when no world is attached. The life-cycle calls
 * record a state in GameLc and log it. The ad calls combine the purchase check, readiness and
 * analytics events, and ShowRewardedAd also leaves the reward kind for the dispatcher.
 */
#include "game/shell/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/data/PreferenceStore.h"
#include "game/shell/GameLc.h"
#include "game/shell/GameMgr.h"
#include "game/shell/ServiceCalls.h"
#include "platform/ads/NullAds.h"
#include "platform/analytics/NullAnalytics.h"
#include "platform/host/Host.h"

namespace game {

bool GameManager::bVelaRank = true;
bool GameManager::RemoveAds = false;

namespace {

// Not owned. While it is null the ports do nothing real and RemoveAdsHolds answers false.
engine::World* attached = nullptr;

// The attached world's implementer of a port, or its null implementation.
template <typename T, typename NullT>
T& Port() {
  // Nothing is cached, so a service provided or replaced later is picked up by the next call.
  return attached ? engine::ServiceOr<T, NullT>(*attached) : NullT::Shared();
}

platform::Analytics& Analytics() {
  return Port<platform::Analytics, platform::NullAnalytics>();
}

platform::Ads& Ads() {
  return Port<platform::Ads, platform::NullAds>();
}

ServiceCalls& Services() {
  return Port<ServiceCalls, NullServiceCalls>();
}

}  // namespace

void GameManager::Attach(engine::World* world) {
  attached = world;
}

engine::World* GameManager::world() {
  return attached;
}

void GameManager::GaPageBegin(std::string_view name) {
  Analytics().PageBegin(name);
}
void GameManager::GaPageEnd(std::string_view name) {
  Analytics().PageEnd(name);
}
void GameManager::GaStartLevel(std::string_view level) {
  Analytics().StartLevel(level);
}
void GameManager::GaFinishLevel(std::string_view level) {
  Analytics().FinishLevel(level);
}
void GameManager::GaFailLevel(std::string_view level) {
  Analytics().FailLevel(level);
}
void GameManager::GaEvent(std::string_view x, std::string_view y) {
  Analytics().Event(x, y);
}

void GameManager::SetGameState(GameStateLc gs) {
  GameLc::gameState = gs;
}

void GameManager::GameStart() {
  SetGameState(GameStateLc::MENU);
  engine::Log::Info("Lc++GameStart");
}

// The callback is not run here; among the life-cycle calls that take one, BackMenu is the one that
// runs it.
void GameManager::LoadGame(const std::function<void()>&) {
  SetGameState(GameStateLc::GAMEPLAY);
  engine::Log::Info("Lc++LoadGame");
}

void GameManager::GamePause() {
  SetGameState(GameStateLc::PAUSE);
  engine::Log::Info("Lc++GamePause");
}

void GameManager::GameOver() {
  SetGameState(GameStateLc::GAMEOVER);
  engine::Log::Info("Lc++GameOver");
}

void GameManager::BackMenu(const std::function<void()>& action) {
  SetGameState(GameStateLc::MENU);
  engine::Log::Info("Lc++ExitMenu");
  // Runs after the state has changed, so the action already sees MENU. An empty function is
  // allowed.
  if (action) action();
}

void GameManager::ExitGame(const std::function<void()>&) {
  SetGameState(GameStateLc::EXIT);
  engine::Log::Info("Lc++ExitGame");
}

void GameManager::MoreGame(const std::function<void()>&) {
  SetGameState(GameStateLc::MORE);
  engine::Log::Info("Lc++MoreGame");
}

// The texts become part of analytics event names, so changing one splits its statistics.
const char* GameManager::AdGetTypeName(AdGetType type) {
  switch (type) {
    case AdGetType::Coins:
      return "Coins";
    case AdGetType::Nos:
      return "Nos";
    case AdGetType::DoubleReward:
      return "DoubleReward";
    case AdGetType::FreeBonus:
      return "FreeBonus";
    case AdGetType::CarUpMax:
      return "CarUpMax";
  }
  // Reached only by a value outside the enumerators, for example one cast from an integer.
  return "Coins";
}

void GameManager::ShowRewardedAd(AdGetType adty) {
  // Counts the click even when no ad is ready; the "Show_" event below is sent only when one is
  // about to be shown.
  GaEvent("Btn_RewardedAD", "Click");
  platform::Ads& ads = Ads();
  if (!ads.IsRewardedReady()) return;  // the pending kind stays as it was
  // Must come before ShowRewarded, because the reward dispatch reads this kind once the ad
  // finishes. For Nos the event sent next is "Show_Nos".
  GameMgr::gt = adty;
  GaEvent("RewardedAD", std::string("Show_") + AdGetTypeName(adty));
  ads.ShowRewarded();
}

void GameManager::GetFreeCoint() {
  ShowRewardedAd(AdGetType::Coins);
  // Logged whether or not an ad was shown.
  engine::Log::Info("Lc++GetFreeCoint");
}

bool GameManager::_ReadyRewardedAd() {
  return Ads().IsRewardedReady();
}

bool GameManager::RemoveAdsHolds() {
  // Reads the stored preference on each call, so a purchase takes effect at the next ad request.
  // With no world or no preferences service the answer is false and ads stay on.
  engine::Prefs* prefs = attached ? attached->Service<engine::Prefs>() : nullptr;
  return prefs && PreferenceStore(*prefs).GetBool(kRemoveKey, false);
}

void GameManager::ShowBannerAd(BannerAdPosition position, BannerAdSize size) {
  // Tested first, so a player without ads produces no "Click" event either.
  if (RemoveAdsHolds()) return;
  engine::Log::Info("showBAds");
  GaEvent("BannerAD", "Click");
  Ads().ShowBanner(position, size);
}

void GameManager::HideBannerAd() {
  // Not tied to the purchase check, so a banner that is already up can still be taken down after
  // ads are removed.
  Ads().HideBanner();
}

void GameManager::DestroyBannerAd() {
  Ads().DestroyBanner();
}

void GameManager::ShowInterstitialAd() {
  if (RemoveAdsHolds()) return;
  engine::Log::Info("showIAds");
  GaEvent("Btn_InterstitialAD", "Click");
  platform::Ads& ads = Ads();
  // The click has been counted by now, so the gap between "Click" and "Show" events tells how
  // often no ad was ready.
  if (!ads.IsInterstitialReady()) return;
  GaEvent("InterstitialAD", "Show");
  ads.ShowInterstitial();
}

void GameManager::SetRemoveAds(bool b) {
  RemoveAds = b;
}

void GameManager::OpenPrivateURL() {
  Services().OpenPrivacy();
}

void GameManager::SetPackage(std::string pn) {
  // GameContext::Awake calls this with the configured id, or with GameLc::kGamePackage when that
  // is empty.
  GameLc::packageName = std::move(pn);
}

void GameManager::RateGame() {
  Services().RateGame();
}

void GameManager::ShareOther() {
  Services().ShareOther();
}

void GameManager::OpenDownload(const std::string& pName) {
  Services().OpenDownload(pName);
}

void GameManager::ShowLeaderboardsRequested(int maxlevel, int type) {
  Services().ShowLeaderboards(maxlevel, type);
}

void GameManager::ShowAchievementsRequested(int, int, int, int, int) {}

void GameManager::SetbVelaRank(bool bur) {
  bVelaRank = bur;
}

}  // namespace game
