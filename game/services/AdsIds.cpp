/*
 * Defines the static ad settings and fills them in one pass from the service settings; until Load
 * runs, the ids are empty and rewardCount holds 2000.
 */
#include "game/services/AdsIds.h"

#include "game/shell/ServiceSettings.h"

namespace game {

std::string AdsIds::admobBannerId;
std::string AdsIds::admobFullId;
std::string AdsIds::admobRewardId;
std::string AdsIds::velaId;
std::string AdsIds::chartboostAppId;
std::string AdsIds::chartboostAppSign;
int AdsIds::rewardCount = 2000;
std::string AdsIds::privacyPolicyUrl;
std::string AdsIds::game1, AdsIds::game2, AdsIds::game3, AdsIds::game4, AdsIds::game5;

void AdsIds::Load(const ServiceSettings& s) {
  admobBannerId = s.admobBannerId;
  admobFullId = s.admobFullId;
  admobRewardId = s.admobRewardId;
  velaId = s.velaId;
  chartboostAppId = s.chartboostAppId;
  chartboostAppSign = s.chartboostAppSign;
  rewardCount = s.rewardCount;
  privacyPolicyUrl = s.privacyPolicyUrl;
  // The chained assignment runs right to left, so all five strings end as equal copies of one
  // package id.
  game1 = game2 = game3 = game4 = game5 = s.gamePackage;
}

}  // namespace game
