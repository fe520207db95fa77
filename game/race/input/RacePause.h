#pragma once

#include "engine/core/NullPort.h"

namespace game {

// The pause screen as the race buttons and the window reach it. The pause screen provides
// it; until then NullRacePause logs.
class RacePause {
 public:
  virtual ~RacePause() = default;
  virtual void ShowPanel() = 0;   // freeze the race and open the pause page
  virtual void ShowGetNos() = 0;  // freeze the race and offer nitro (none left)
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
  void ShowGetNos() override { Unconnected("ShowGetNos"); }
  bool paused() const override { return false; }
};

}  // namespace game
