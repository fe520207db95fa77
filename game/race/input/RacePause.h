#pragma once

#include "engine/core/NullPort.h"

namespace game {

// The pause screen as the race buttons and the window reach it. The pause screen provides
// it; until then NullRacePause logs.
class RacePause {
 public:
  virtual ~RacePause() = default;
  virtual void ShowPanel() = 0;  // freeze the race and open the pause page
  virtual bool paused() const = 0;
};

class NullRacePause final : public RacePause, public engine::NullPort {
 public:
  NullRacePause() : NullPort("RacePause") {}
  static NullRacePause& Shared() {
    static NullRacePause instance;
    return instance;
  }
  void ShowPanel() override { Unconnected("ShowPanel"); }
  bool paused() const override { return false; }
};

}  // namespace game
