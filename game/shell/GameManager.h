#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/shell/AdGetType.h"
#include "game/shell/GameStateLc.h"
#include "platform/ads/Ads.h"

namespace engine {
class World;
}

namespace game {

using BannerAdPosition = platform::BannerPosition;
using BannerAdSize = platform::BannerSize;

// The façade every screen reaches the outside services through: analytics pages, levels
// and events, the ad calls with the remove-ads rule, the store, share and leaderboard calls
// of the host bridge, and the recorded life-cycle state. The whole game reports analytics
// through these names. The services are those of the attached world (null ones when a
// service is missing).
class GameManager {
 public:
  // Route leaderboard and achievement display through the platform game services.
  static bool bVelaRank;
  // Set by SetRemoveAds; the remove-ads rule reads the stored bool "Remove" instead.
  static bool RemoveAds;
  static constexpr const char* kRemoveKey = "Remove";

  // The world whose services the façade uses; null detaches (every call then does only
  // what needs no service).
  static void Attach(engine::World* world);
  static engine::World* world();

  // ---- analytics
  static void GaPageBegin(std::string_view name);
  static void GaPageEnd(std::string_view name);
  static void GaStartLevel(std::string_view level);
  static void GaFinishLevel(std::string_view level);
  static void GaFailLevel(std::string_view level);
  static void GaEvent(std::string_view x, std::string_view y);

  // ---- life-cycle state
  static void SetGameState(GameStateLc gs);
  static void GameStart();
  static void LoadGame(const std::function<void()>& action);  // action is not run
  static void GamePause();
  static void GameOver();
  static void BackMenu(const std::function<void()>& action);  // runs action
  static void ExitGame(const std::function<void()>& action);  // action is not run
  static void MoreGame(const std::function<void()>& action);  // action is not run

  // ---- ads
  // The pending kind is stored only when an ad is ready; the reward follows on completion.
  static void ShowRewardedAd(AdGetType adty);
  static void GetFreeCoint();
  static bool _ReadyRewardedAd();
  static void ShowBannerAd(BannerAdPosition position, BannerAdSize size);
  static void HideBannerAd();
  static void DestroyBannerAd();
  static void ShowInterstitialAd();
  static void SetRemoveAds(bool b);
  // Whether the stored bool "Remove" holds.
  static bool RemoveAdsHolds();
  static void OpenPrivateURL();

  // ---- store, share and game services (through the host bridge)
  static void SetPackage(std::string pn);
  static void RateGame();
  static void ShareOther();
  static void OpenDownload(const std::string& pName);
  static void ShowLeaderboardsRequested(int maxlevel, int type);
  static void ShowAchievementsRequested(int cv1, int cv2, int cv3, int cv4, int cv5);
  static void SetbVelaRank(bool bur);

  // "Coins", "Nos", "DoubleReward", "FreeBonus", "CarUpMax".
  static const char* AdGetTypeName(AdGetType type);
};

}  // namespace game
