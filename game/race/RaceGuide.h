#pragma once

namespace game {

// The tutorial overlay as the race reaches it (the tutorial screen implements it).
class RaceGuide {
 public:
  virtual ~RaceGuide() = default;
  virtual void Disable() = 0;  // outside the tutorial scene
  virtual void ShowSelectControll() = 0;
  virtual void ShowHintForBtnBrake() = 0;
  virtual void ShowHintForDift() = 0;
};

}  // namespace game
