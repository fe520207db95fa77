#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Settings of an ad on returning to the game; no behaviour.
class AdsFromResume : public engine::Component {
 public:
  static inline bool bShowAdsFromResume = true;
  static inline float preTime = 0.f;

 private:
  std::string msg_;
};

}  // namespace game
