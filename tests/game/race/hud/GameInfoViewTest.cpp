/*
 * Drives the HUD through its public calls and checks the result by looking up named objects in the
 * instantiated template. The fixture builds the HUD once per test. Its helpers turn the object
 * tree into plain strings and flags: digit read-outs from active glyph objects, labels from text
 * components, visibility from the active state. The tests then alternate calls on the view with
 * simulated time, because blinking and timed notices change only as frames run.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../ui/UiFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/race/RaceHud.h"
#include "game/race/hud/GameInfoView.h"
#include "game/race/hud/HudComponents.h"
#include "game/race/hud/HudDigits.h"

namespace {

// The shipped HUD template, live: what the race controller writes is what a player reads.
class Hud : public gametest::UiWorld {
 protected:
  Hud() {
    // The component types are registered before the template that uses them is instantiated, and a
    // frame runs before the instance is read. Nothing is asserted here, so each test checks the
    // view for null first.
    game::RegisterHudComponents(world.registry());
    root = world.Instantiate("GameInfoView");
    Frames(1);
    view = game::GameInfoView::Instance.get();
  }
  // The digits a HudDigits read-out shows, blank places as ' '.
  std::string Digits(const char* name) {
    engine::SceneObject* d = root->FindDescendant(name);
    std::string out;
    if (!d) return "<missing>";
    // Each child of the read-out is one place, left to right, and each child of a place is a glyph
    // whose name starts with its character. Only the glyph's own active flag counts, so digits can
    // be read even while a parent is hidden.
    for (std::size_t p = 0; p < d->childCount(); ++p) {
      char c = ' ';
      engine::SceneObject& place = d->child(p);
      for (std::size_t g = 0; g < place.childCount(); ++g)
        if (place.child(g).activeSelf()) {
          EXPECT_EQ(c, ' ') << name << " place " << p << " shows two digits";
          c = place.child(g).name()[0];
        }
      out += c;
    }
    return out;
  }
  std::string Label(const char* name) {
    auto* o = root->FindDescendant(name);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<missing>";
  }
  bool Shown(const char* name) {
    // A hidden ancestor makes the object count as not shown, and so does a missing object.
    auto* o = root->FindDescendant(name);
    return o && o->activeInHierarchy();
  }

  engine::SceneObject* root = nullptr;
  game::GameInfoView* view = nullptr;
};

TEST_F(Hud, IsTheRacesHudAndShowsRankLapClockAndSpeed) {
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(world.Service<game::RaceHud>(), static_cast<game::RaceHud*>(view));
  view->ShowInfo(1, 6, 3);
  view->SetRank(4);
  view->SetLap(2);
  view->SetClock(1, 5, 7, 187);
  EXPECT_EQ(Digits("digRank"), "4");
  EXPECT_EQ(Label("txtCarsNum"), "/6");
  EXPECT_EQ(Label("txtLap"), "2");
  EXPECT_EQ(Label("txtLapNum"), "/3");
  EXPECT_EQ(Digits("digMinute"), "01");
  EXPECT_EQ(Digits("digSecond"), "05");
  EXPECT_EQ(Digits("digMilliSecond"), "07");
  EXPECT_EQ(Digits("digCurrentSpeed"), "187");
  view->SetClock(0, 0, 99, 5);
  EXPECT_EQ(Digits("digCurrentSpeed"), "  5") << "no leading zeros on the speed";
  view->SetClock(0, 0, 0, 1234);
  EXPECT_EQ(Digits("digCurrentSpeed"), "999") << "beyond three places it holds at the top";
  view->SetClock(0, 0, 0, 0);
  EXPECT_EQ(Digits("digCurrentSpeed"), "  0");

  // 95.5 s is 1 minute, 35 seconds and 50 hundredths, hence 01:35:50.
  view->ShowLimitTime(95.5f);
  EXPECT_EQ(Label("txtOneStar"), "01:35:50");
  EXPECT_TRUE(Shown("txtOneStar"));

  view->HideRace();
  EXPECT_FALSE(Shown("RankBox"));
  view->ShowRacePanel();
  EXPECT_TRUE(Shown("RankBox"));

  // Both root and view dangle after this, so only the world's service lookup is used.
  world.DestroyImmediate(*root);
  EXPECT_EQ(world.Service<game::RaceHud>(), nullptr) << "a gone HUD is no longer provided";
}

TEST_F(Hud, WrongWayBlinksUntilHiddenAndEliminationNoticesComeAndGo) {
  ASSERT_NE(view, nullptr);
  view->ShowNiXing(true);
  view->ShowNiXing(true);  // a second call keeps the one blink
  Frames(2);
  EXPECT_TRUE(Shown("imgNixing"));
  Seconds(0.5);
  EXPECT_FALSE(Shown("imgNixing"));
  Seconds(0.5);
  EXPECT_TRUE(Shown("imgNixing"));
  view->ShowNiXing(false);
  EXPECT_FALSE(Shown("imgNixing"));
  // This wait outlasts the off and on phases seen above, giving a blink still running time to
  // relight the sign.
  Seconds(1.2);
  EXPECT_FALSE(Shown("imgNixing"));

  view->ShowEliminationBox(15);
  EXPECT_TRUE(Shown("EliminationBox"));
  EXPECT_EQ(Digits("digNexteltminationTime"), "15");
  view->SetEliminationTime(4);
  EXPECT_EQ(Digits("digNexteltminationTime"), " 4");
  view->ShowPlayerOutTime(3);
  EXPECT_TRUE(Shown("PlayerOutTime"));
  EXPECT_EQ(Digits("digPlayerOutTime"), "3");
  Seconds(1.0);
  EXPECT_FALSE(Shown("PlayerOutTime")) << "the big count shrinks away within a second";
  view->ShowOut("Rex  OUT");
  EXPECT_EQ(Label("txtOut"), "Rex  OUT");
  EXPECT_TRUE(Shown("OutBox"));
  Seconds(2.1);
  EXPECT_FALSE(Shown("OutBox"));

  // Any other mode removes the elimination texts; later calls find nothing and do nothing.
  view->DestroySomeThing();
  // A frame passes before the lookup, so the removal may be deferred until then.
  Frames(1);
  EXPECT_EQ(root->FindDescendant("EliminationBox"), nullptr);
  view->ShowEliminationBox(10);
  view->ShowOut("x");
  view->ShowPlayerOutTime(2);
  Frames(1);
}

}  // namespace
