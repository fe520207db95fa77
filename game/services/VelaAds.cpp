/*
 * Keeps the ad network's game id, test mode and last chosen zone, and publishes the started
 * instance through a static reference.
 */
#include "game/services/VelaAds.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "game/services/AdsIds.h"

namespace game {

void VelaAds::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "enableTestMode", enableTestMode_);
}

void VelaAds::Start() {
  gameId_ = AdsIds::velaId;
  velaads = this;
  engine::Log::Info("VelaAds: game id {} test mode {}", gameId_, enableTestMode_);
}

void VelaAds::OnDestroy() {
  // Leaves the reference alone if another instance has replaced this one.
  if (velaads.get() == this) velaads.reset();
}

bool VelaAds::ShowAds() {
  zoneId_ = "video";
  return false;
}

bool VelaAds::ShowRewordAds() {
  zoneId_ = "rewardedVideo";
  return false;
}

}  // namespace game
