#pragma once

#include "engine/core/NullPort.h"

namespace game {

// Port: the lucky wheel, as the reward dispatch reaches it. The wheel provides its
// implementation with world.Provide<BonusScreen>(this); callers use
// ServiceOr<BonusScreen, NullBonusScreen>.
class BonusScreen {
 public:
  virtual ~BonusScreen() = default;
  // One free spin, granted by a rewarded ad.
  virtual void StartFreeBonus() = 0;
};

class NullBonusScreen final : public BonusScreen, public engine::NullPort {
 public:
  NullBonusScreen() : NullPort("BonusScreen") {}
  static NullBonusScreen& Shared() {
    static NullBonusScreen instance;
    return instance;
  }
  void StartFreeBonus() override { Unconnected("StartFreeBonus"); }
};

}  // namespace game
