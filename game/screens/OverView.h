#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "game/race/OverArgs.h"
#include "game/race/RaceResults.h"
#include "game/shell/AdGetType.h"
#include "game/ui/PanelBase.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The results of a race: the win or lose banner, then (Next) the settlement page with every
// racer's row, the player's rank, stars, time against the best time, the prize rows and the
// total; a won race credits its prize to the wallet exactly once, when the page opens.
// Continue goes back to the garage, Run Again races the same map again. It is the race's
// RaceResults while it lives.
class OverView : public PanelBase<OverView>, public RaceResults {
 public:
  static constexpr int kRows = 8;  // racer rows authored on the page

  // RaceResults
  void ShowSuccess(const OverArgs& oa, bool win) override;
  void ShowNext() override;

  void OnBtnNextClick();
  void OnBtnContinueClick();
  void OnBtnRunAgainClick();
  void OnBtnFreeClick();
  // The free-reward button: its kind (coins or nitro) drawn when it is shown decides both
  // its label and what its ad grants.
  void ShowbtnGetFreeCoins();
  AdGetType freeKind() const { return freeKind_; }
  // The offer placed over the page after a win (the rate prompt or the double reward).
  engine::SceneObject* offer() const { return offer_.get(); }

  // The settlement page; credits the prize the first time only.
  void ShowSomeThing();
  const OverArgs& overargs() const { return overargs_; }
  bool paid() const { return paid_; }
  int credited() const { return credited_; }

  std::string Rate = "RatePanel", Reward = "RewardPanel";

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void PlaceOffer(int prizeRows);
  struct Row {
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::Text> rank, name, car, time;
    engine::Ref<engine::Image> badge;
  };
  void FillRows();
  void FillPrizes();

  OverArgs overargs_;
  bool shown_ = false;
  bool paid_ = false;
  bool leaving_ = false;
  int credited_ = 0;
  float starClock_ = -1.f;  // seconds since the stars began to appear
  AdGetType freeKind_ = AdGetType::Coins;
  engine::Ref<engine::SceneObject> offer_;

  std::array<Row, kRows> rows_;
  std::array<engine::Ref<engine::SceneObject>, 3> stars_;
  engine::Ref<engine::SceneObject> imgWinOrLose, imgSettlement, Prize, rowFirst, rowStar, rowRecord,
      bestBox;
  engine::Ref<engine::Image> imgBanner, imgRank;
  engine::Ref<engine::Image> imgFree;
  engine::Ref<engine::Text> txtFree, txtFreeAmount;
  engine::Ref<engine::Text> txtBanner, txtRank, txtTime, txtFirstPass, txtBestTime, txttime,
      txtFirstPassPrize, txtStarPrize, txtRecondPrize, txtAllRecond;
  engine::Ref<engine::Button> btnNext, btnContinue, btnRunAgain, btnGetFreeCoins;
};

}  // namespace game
