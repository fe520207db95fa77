/*
 * Walks the race results screen from the win-or-lose picture to the settlement page and checks
 * what is shown, paid and offered. Race() builds the arguments, ShowSuccess opens the screen,
 * ShowNext reveals the next button, and OnBtnNextClick turns to the settlement and pays a win. An
 * unboosted win then also opens a double-reward offer. Label and Shown read the live objects by
 * path.
 */
#include <gtest/gtest.h>

#include <string>

#include "../ui/UiFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/race/OverArgs.h"
#include "game/race/RaceResults.h"
#include "game/screens/OverView.h"
#include "game/screens/RewardPanel.h"
#include "game/shell/GameInterfaceImp.h"
#include "game/shell/GameMgr.h"

namespace {

// The shipped results template, live.
class Results : public gametest::UiWorld {
 protected:
  // OverView is registered before the template is instantiated, so that the template's component
  // can be created. Each test then asserts that the Instance was set.
  Results() {
    world.registry().Register<game::OverView>("OverView");
    root = world.Instantiate("OverView");
    Frames(1);
    view = game::OverView::Instance.get();
  }
  // Three racers with the player in second place. A win carries 500 + 200 with no record prize,
  // 700 before the multiple; a loss carries nothing.
  static game::OverArgs Race(bool win, int multiple, bool exam = false) {
    std::vector<game::OverRankInfoArgs> rows;
    const char* names[] = {"Hawk", "You", "Raven"};
    for (int i = 0; i < 3; ++i)
      rows.emplace_back(i + 1, names[i], game::CarLevel::B, "Comet", 60.f + float(i), i == 1, 2);
    game::OverArgs a(rows, {}, win ? 2 : 0, 1, exam, 0, 2, multiple);
    a.fristPassAward = win ? 500 : 0;
    a.passAward = win ? 200 : 0;
    a.record = 0;
    return a;
  }
  // A wrong path gives a readable "<missing>" in the failed comparison instead of a null
  // dereference.
  std::string Label(const char* path) {
    auto* o = root->FindPath(path);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<missing>";
  }
  // A path that does not exist and an object that is hidden both read as false.
  bool Shown(const char* path) {
    auto* o = root->FindPath(path);
    return o && o->activeInHierarchy();
  }

  engine::SceneObject* root = nullptr;
  game::OverView* view = nullptr;
};

TEST_F(Results, AWinPaysItsPrizeTimesTheBoostOnceHoweverOftenThePageOpens) {
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(world.Service<game::RaceResults>(), static_cast<game::RaceResults*>(view));
  EXPECT_FALSE(Shown("UIRoot"));
  view->ShowSuccess(Race(true, 2), true);
  EXPECT_TRUE(Shown("UIRoot//imgWinOrLose"));
  EXPECT_FALSE(Shown("UIRoot//btnNext"));
  view->ShowNext();
  ASSERT_TRUE(Shown("UIRoot//btnNext"));
  view->OnBtnNextClick();
  EXPECT_FALSE(Shown("UIRoot//imgWinOrLose"));
  EXPECT_TRUE(Shown("UIRoot//imgSettlement"));
  EXPECT_TRUE(view->paid());
  // (500 + 200) times the boost of 2. The rows are boosted as well, so the first-pass prize of 500
  // reads +1000.
  EXPECT_EQ(view->credited(), 1400);
  EXPECT_EQ(Label("UIRoot//txtAllRecond"), "1400");
  EXPECT_EQ(Label("UIRoot//txtFirstPassPrize"), "+1000");
  EXPECT_FALSE(Shown("UIRoot//rowRecord")) << "no record prize, no record row";
  EXPECT_EQ(Label("UIRoot//txtRank"), "2");
  // Rows count from 0, so the player in second place is on Row1, and Row3 is the first without a
  // racer.
  EXPECT_EQ(Label("UIRoot//Row1/playername"), "You");
  EXPECT_FALSE(Shown("UIRoot//Row3")) << "rows beyond the racers stay hidden";
  EXPECT_TRUE(Shown("UIRoot//btnContinue"));
  EXPECT_TRUE(Shown("UIRoot//btnRunAgain"));

  view->ShowSomeThing();  // the page again: nothing more is paid
  view->OnBtnNextClick();
  EXPECT_EQ(view->credited(), 1400);
}

TEST_F(Results, ALossPaysNothingAndAnExamOffersNoRunAgain) {
  ASSERT_NE(view, nullptr);
  view->ShowSuccess(Race(false, 1), false);
  view->ShowNext();
  view->OnBtnNextClick();
  EXPECT_FALSE(view->paid());
  EXPECT_EQ(Label("UIRoot//txtAllRecond"), "0");
  EXPECT_FALSE(Shown("UIRoot//rowFirstPass"));
  EXPECT_TRUE(Shown("UIRoot//btnRunAgain"));
  EXPECT_FALSE(Shown("UIRoot//btnGetFreeCoins"));

  // The same view is opened again for an exam, and OnBtnNextClick works here without ShowNext
  // before it.
  view->ShowSuccess(Race(false, 1, true), false);
  view->OnBtnNextClick();
  EXPECT_FALSE(Shown("UIRoot//btnRunAgain"));
  EXPECT_TRUE(Shown("UIRoot//btnContinue"));
}

TEST_F(Results, AWinWithoutTheBoostOffersTheDoubleRewardOnlyAfterItsWait) {
  ASSERT_NE(view, nullptr);
  // Registered before the win is paid, because the offer is created during OnBtnNextClick and
  // needs this component type.
  world.registry().Register<game::RewardPanel>("RewardPanel");
  view->ShowSuccess(Race(true, 1), true);
  view->OnBtnNextClick();
  ASSERT_NE(view->offer(), nullptr);
  EXPECT_EQ(game::GameInterfaceImp::allRecond, 700) << "the prize before any multiplier";
  EXPECT_EQ(game::GameInterfaceImp::RewardPanel.get(), view->offer());
  auto* offer = view->offer()->GetComponent<game::RewardPanel>();
  ASSERT_NE(offer, nullptr);
  EXPECT_FLOAT_EQ(offer->waitTime, 2 * 0.3f + 1.2f);  // two prize rows
  // The wait is 2 * 0.3 + 1.2 = 1.8 seconds; this check falls before its end and the one 120
  // frames later falls after it.
  Frames(30);
  EXPECT_FALSE(Shown("UIRoot//TanKuang")) << "invisible, so not pressable, during its wait";
  Frames(120);
  EXPECT_TRUE(Shown("UIRoot//TanKuang"));
  offer->OnBtnCanelClick();
  // The offer is gone by the next frame after cancelling, not necessarily within the click.
  Frames(1);
  EXPECT_EQ(view->offer(), nullptr);
  EXPECT_EQ(view->credited(), 700) << "cancelling leaves what the page paid";
}

TEST_F(Results, TheBoostedPrizeGetsNoDoubleRewardOffer) {
  ASSERT_NE(view, nullptr);
  // Registered here too, so that a missing offer comes from the boost and not from an unknown
  // component type.
  world.registry().Register<game::RewardPanel>("RewardPanel");
  view->ShowSuccess(Race(true, 2), true);
  view->OnBtnNextClick();
  EXPECT_EQ(view->offer(), nullptr);
}

TEST_F(Results, TheFreeButtonSaysWhatItsAdGrants) {
  ASSERT_NE(view, nullptr);
  bool seen[2] = {false, false};
  // The kind is drawn anew on each call. If both are equally likely, 16 draws all of one kind
  // happen about once in 32768 runs.
  for (int i = 0; i < 16; ++i) {
    view->ShowbtnGetFreeCoins();
    const bool nos = view->freeKind() == game::AdGetType::Nos;
    ASSERT_TRUE(nos || view->freeKind() == game::AdGetType::Coins);
    seen[nos ? 1 : 0] = true;
    EXPECT_EQ(game::GameMgr::gt, view->freeKind());
    EXPECT_EQ(Label("UIRoot//txtFreeAmount"), nos ? "+3" : "+5000");
    EXPECT_EQ(Label("UIRoot//txtFree"), nos ? "Free nitro" : "Free coins");
  }
  EXPECT_TRUE(seen[0] && seen[1]) << "both kinds are drawn";
}

}  // namespace
