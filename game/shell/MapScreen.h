#pragma once

#include "engine/core/NullPort.h"

namespace game {

// Port: what the reward dispatch asks of the map-select screen after a rewarded ad. The map
// screen provides its implementation with world.Provide<MapScreen>(this); callers use
// ServiceOr<MapScreen, NullMapScreen>.
class MapScreen {
 public:
  virtual ~MapScreen() = default;
  // The top bar's counters.
  virtual void UpdateTopText() = 0;
  // The labels and buttons of a boost that was just taken.
  virtual void GotFreeNos() = 0;
  virtual void GotDoubleReward() = 0;
  virtual void GotUpCar() = 0;
};

class NullMapScreen final : public MapScreen, public engine::NullPort {
 public:
  NullMapScreen() : NullPort("MapScreen") {}
  static NullMapScreen& Shared() {
    static NullMapScreen instance;
    return instance;
  }
  void UpdateTopText() override { Unconnected("UpdateTopText"); }
  void GotFreeNos() override { Unconnected("GotFreeNos"); }
  void GotDoubleReward() override { Unconnected("GotDoubleReward"); }
  void GotUpCar() override { Unconnected("GotUpCar"); }
};

}  // namespace game
