/*
 * Keeps one component subscribed to the ad service's completed and skipped events while it is
 * enabled. Awake settles which instance survives, OnEnable connects only that one, and OnDisable
 * drops the connections so that a later enable can connect afresh. A completed ad is recorded
 * under the pending kind's name and then passed to the current game interface, if there is one; a
 * skipped ad is only logged.
 */
#include "game/services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/shell/GameInterface.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameMgr.h"
#include "platform/ads/Ads.h"

namespace game {

void AdsManager::Awake() {
  if (instance) {
    world().Destroy(sceneObject());
    return;
  }
  instance = this;
  world().DontDestroyOnLoad(sceneObject().root());
}

void AdsManager::OnEnable() {
  // A copy that lost in Awake must not subscribe, or one ad would be handled twice; a set ads_
  // means the handlers are already connected.
  if (instance.get() != this || ads_) return;
  ads_ = world().Service<platform::Ads>();
  if (!ads_) return;
  engine::Ref<AdsManager> self(this);
  completedId_ = ads_->OnRewardedCompleted().Connect(
      [self](const std::string& network, const std::string& placement) {
        if (AdsManager* m = self.get()) m->OnRewardedCompleted(network, placement);
      });
  skippedId_ = ads_->OnRewardedSkipped().Connect(
      [self](const std::string& network, const std::string& placement) {
        if (AdsManager* m = self.get()) m->OnRewardedSkipped(network, placement);
      });
}

void AdsManager::OnDisable() {
  if (!ads_) return;
  completedId_.Disconnect();
  skippedId_.Disconnect();
  ads_ = nullptr;
}

void AdsManager::OnDestroy() {
  // Only the registered instance clears the pointer, so destroying a copy leaves the survivor
  // reachable.
  if (instance.get() == this) instance.reset();
}

void AdsManager::OnRewardedCompleted(const std::string& network, const std::string& placement) {
  const char* kind = GameManager::AdGetTypeName(GameMgr::gt);
  GameManager::GaEvent("RewardedAD", std::string("Show_") + kind);
  // The dispatch looks at the scene active now, not at the one that asked for the ad.
  if (GameInterface::gameInterface) GameInterface::gameInterface->AddCoins(0);
  engine::Log::Info("AdsManager: rewarded ad completed ({} {}), granted {}", network, placement,
                    kind);
}

void AdsManager::OnRewardedSkipped(const std::string& network, const std::string& placement) {
  engine::Log::Info("AdsManager: rewarded ad skipped ({} {}), no reward", network, placement);
}

}  // namespace game
