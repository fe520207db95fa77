#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The video-ad network's settings holder. Nothing calls its show operations; both only
// pick their zone and report that nothing was shown.
// Authored settings: "enableTestMode".
class VelaAds : public engine::Component {
 public:
  static inline engine::Ref<VelaAds> velaads;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Start() override;
  void OnDestroy() override;

  bool ShowAds();
  bool ShowRewordAds();

  const std::string& gameId() const { return gameId_; }
  const std::string& zoneId() const { return zoneId_; }
  bool enableTestMode() const { return enableTestMode_; }

 private:
  std::string gameId_;
  bool enableTestMode_ = false;
  std::string zoneId_ = "video";
};

}  // namespace game
