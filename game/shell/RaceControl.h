#pragma once

namespace game {

// What the run state needs of the race controller: its start flag and clock, and the
// per-step operations. The race controller of each mode implements it.
class RaceControl {
 public:
  virtual ~RaceControl() = default;

  // Releases the cars when the countdown ends.
  virtual void GameRacing() = 0;
  // Per physics step while the race runs: the player's nitro, the rivals' nitro, then the
  // mode's clock.
  virtual void PlayerUseFull() = 0;
  virtual void AiNos() = 0;
  virtual void CalculateAndUpdateTime() = 0;

  bool start = false;  // the race runs
  float time = 0.f;    // the race clock, in seconds
};

}  // namespace game
