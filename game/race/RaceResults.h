#pragma once

namespace game {

class OverArgs;

// The results screen as the race controller opens it. The screen implements it; until then
// NullRaceResults logs the result.
class RaceResults {
 public:
  virtual ~RaceResults() = default;
  // The result is kept by the screen; `win` chooses the win or lose banner.
  virtual void ShowSuccess(const OverArgs& oa, bool win) = 0;
  // 1.2 s later: the banner hidden, the Next button shown.
  virtual void ShowNext() = 0;
};

}  // namespace game
