#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/WallClock.h"
#include "game/ui/PanelBase.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

// The seven-day sign-in gift over the garage: one claim per new local calendar day, the
// seventh unlocking a car, then the feature ends. The date is the world's wall clock. A
// claim needs a date later than the last claim's, so a clock turned back gives nothing.
// The day slots are "Day0".."Day6", each with a "Geted" mark and a "Locked" cover.
class Sign : public PanelBase<Sign> {
 public:
  static constexpr const char* SIGNNUM = "SIGNNUM";
  static constexpr const char* Year = "Year_STR";
  static constexpr const char* Month = "Month_STR";
  static constexpr const char* Day = "Day_STR";
  static constexpr const char* Hour = "Hour_STR";
  static constexpr const char* Minute = "Minute_STR";
  static constexpr const char* Second = "Second_STR";
  static constexpr int kDays = 7;
  static constexpr int kCarOfDay7 = 6;

  // The last claim as stored; a fresh game reads 2018-04-16 10:30:05.
  static engine::DateTime DefaultLastSign() { return {2018, 4, 16, 10, 30, 5}; }
  // A claim is due on a local date later than the last claim's.
  static bool ClaimDue(const engine::DateTime& lastSign, const engine::DateTime& now);

  void Init();
  // canSign as of the clock now (the garage asks when it opens).
  bool CanSignNow();
  // A due claim the garage may open the panel for by itself (not while a panel over the
  // garage, such as the shop, hands it back: holdOffer).
  bool OfferDue();
  bool holdOffer = false;
  void ShowSign();
  void OnBtnSignClick();
  void OnBtnCloseClick();
  void GetArardAndUplastSign();

  bool canSign = false;
  int signNum = 0;
  engine::DateTime lastSign = DefaultLastSign();

  void Awake() override;
  void Start() override;

 private:
  engine::Sequence UpdateTime();
  void Refresh();
  void HideGarageSignButton();
  engine::DateTime Now();

  engine::Ref<engine::Button> btnSign, btnClose;
  std::vector<engine::Ref<engine::SceneObject>> slots_, Geteds, Locked;
  bool inited_ = false;
};

}  // namespace game
