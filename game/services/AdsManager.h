#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace platform {
class Ads;
}

namespace game {

// Turns a finished rewarded ad into its reward. Persistent: the first instance survives
// scene loads and later copies destroy themselves. While active it listens to the ad
// service's completed and skipped events; a completion grants by the pending kind
// (GameMgr::gt) and by the scene active when it arrives.
class AdsManager : public engine::Component {
 public:
  static inline engine::Ref<AdsManager> instance;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnRewardedCompleted(const std::string& network, const std::string& placement);
  void OnRewardedSkipped(const std::string& network, const std::string& placement);

 private:
  platform::Ads* ads_ = nullptr;
  engine::Connection completedId_;
  engine::Connection skippedId_;
};

}  // namespace game
