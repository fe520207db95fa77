#pragma once

#include "engine/core/Component.h"

namespace game {

// A test component: it puts the test package id in place of the store package id.
class AdsTest : public engine::Component {
 public:
  void Awake() override;
  void FullAdsBtn() {}
  void RewardAdsBtn() {}
};

}  // namespace game
