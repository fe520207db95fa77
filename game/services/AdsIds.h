#pragma once

#include <string>

namespace game {

struct ServiceSettings;

// The ad settings: ad-unit ids, the video-ad network's game id, the second network's app id
// and signature, and the privacy address. Filled from the service settings at start.
class AdsIds {
 public:
  static std::string admobBannerId;
  static std::string admobFullId;
  static std::string admobRewardId;
  static std::string velaId;
  static std::string chartboostAppId;
  static std::string chartboostAppSign;
  static int rewardCount;  // not read
  static std::string privacyPolicyUrl;
  // Not read.
  static inline const std::string developer, publicId, appId, vungleFullId, vungleRewardId;
  // This game's store package id (not read).
  static std::string game1, game2, game3, game4, game5;

  static void Load(const ServiceSettings& settings);
};

}  // namespace game
