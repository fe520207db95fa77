#pragma once

#include <string>

#include "engine/core/NullPort.h"

namespace game {

// Port: what the run state asks of the race screen (the race buttons, the HUD, the chase
// camera and the driving input). The race scene provides its implementation with
// world.Provide<RaceView>(this); callers use ServiceOr<RaceView, NullRaceView>.
class RaceView {
 public:
  virtual ~RaceView() = default;
  // The race buttons and the HUD shown (resume) or hidden (pause).
  virtual void ShowRacePanels(bool shown) = 0;
  // The chase camera's next view.
  virtual void NextCameraView() = 0;
  // The driving input's control scheme (0 tilt, 1 arrow buttons).
  virtual void SwitchControlScheme(int scheme) = 0;
  // The HUD's nitro counter text ("X12").
  virtual void SetNosText(const std::string& text) = 0;
};

class NullRaceView final : public RaceView, public engine::NullPort {
 public:
  NullRaceView() : NullPort("RaceView") {}
  static NullRaceView& Shared() {
    static NullRaceView instance;
    return instance;
  }
  void ShowRacePanels(bool) override { Unconnected("ShowRacePanels"); }
  void NextCameraView() override { Unconnected("NextCameraView"); }
  void SwitchControlScheme(int) override { Unconnected("SwitchControlScheme"); }
  void SetNosText(const std::string&) override { Unconnected("SetNosText"); }
};

}  // namespace game
