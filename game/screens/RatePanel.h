#pragma once

#include "engine/core/Component.h"

namespace game {

// The rate-the-game prompt placed over the results page: Rate opens the store's rating page,
// Cancel only closes; either way the prompt is gone.
class RatePanel : public engine::Component {
 public:
  void OnBtnRateClick();
  void OnBtnCanelClick();

  void Awake() override;
};

}  // namespace game
