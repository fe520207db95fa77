#pragma once

#include "engine/core/NullPort.h"

namespace game {

// Port: what the reward dispatch asks of the garage screen. The garage provides its
// implementation with world.Provide<GarageScreen>(this); callers use
// ServiceOr<GarageScreen, NullGarageScreen>.
class GarageScreen {
 public:
  virtual ~GarageScreen() = default;
  // The coin, diamond and nitro labels, after a reward changed them.
  virtual void UpdateCounters() = 0;
};

class NullGarageScreen final : public GarageScreen, public engine::NullPort {
 public:
  NullGarageScreen() : NullPort("GarageScreen") {}
  static NullGarageScreen& Shared() {
    static NullGarageScreen instance;
    return instance;
  }
  void UpdateCounters() override { Unconnected("UpdateCounters"); }
};

}  // namespace game
