/*
 * Drives the run state inside a real game world: each test starts the shell at the garage, calls
 * the manager's race entry points directly and reads back the panel choice, the control scheme,
 * the time scale or a list of calls. Two doubles stand in for the race, one recording the steps
 * asked of the race controller and the other what reaches the race screen provided to the world.
 * Both write to plain vectors, so the order of calls is checked along with their content.
 */
#include "game/shell/GameMgr.h"

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "game/data/SetManager.h"
#include "game/shell/RaceView.h"

namespace gametest {
namespace {

class FakeRace : public game::RaceControl {
 public:
  explicit FakeRace(std::vector<std::string>& log) : log_(log) {}
  void GameRacing() override { log_.push_back("GameRacing"); }
  void PlayerUseFull() override { log_.push_back("PlayerUseFull"); }
  void AiNos() override { log_.push_back("AiNos"); }
  void CalculateAndUpdateTime() override {
    log_.push_back("CalculateAndUpdateTime t=" + std::to_string(time));
  }

 private:
  std::vector<std::string>& log_;
};

class GameMgrTest : public ShellFixture {
 protected:
  // StartGame loads the garage and runs a frame; Instance is read only after that. The panel
  // choice is static and outlives a world, so it is set to a known value for each test.
  GameMgrTest() {
    StartGame();
    mgr = game::GameMgr::Instance;
    game::GameMgr::bp = game::BackPanel::Normal;
  }
  game::GameMgr* mgr = nullptr;
};

// The gift falls where the count of races already started divides by three: 0, 3 and 6, which are
// the first, fourth and seventh race.
TEST_F(GameMgrTest, EveryThirdRaceStartingWithTheFirstLeavesGift) {
  const game::BackPanel expected[] = {
      game::BackPanel::Gift, game::BackPanel::Cars, game::BackPanel::Cars, game::BackPanel::Gift,
      game::BackPanel::Cars, game::BackPanel::Cars, game::BackPanel::Gift};
  // The panel is put back to Cars in every round, so a Gift seen after GameStart was placed by
  // that very call. The play count is left to run on.
  for (int race = 0; race < 7; ++race) {
    SCOPED_TRACE(race);
    game::GameMgr::bp = game::BackPanel::Cars;  // set by the race scene start-up
    mgr->GameStart();
    EXPECT_EQ(game::GameMgr::bp, expected[race]);
    EXPECT_EQ(mgr->playnum, race + 1);
  }
}

TEST_F(GameMgrTest, GameStartTakesTheStoredControlTypeAndStartsTheRace) {
  std::vector<std::string> log;
  mgr->gameControll = std::make_shared<FakeRace>(log);
  game::SetManager::Instance->SetControlType(2);
  mgr->GameStart();
  EXPECT_EQ(mgr->inputControll(), 2);
  EXPECT_TRUE(mgr->gameControll->start);
  EXPECT_EQ(log, (std::vector<std::string>{"GameRacing"}));
  mgr->gameControll.reset();
  mgr->GameStart();  // no race controller: nothing to start, no crash
}

// The race screen as the run state reaches it.
struct FakeRaceView final : game::RaceView {
  std::vector<std::string> calls;
  std::vector<int> schemes;
  void ShowRacePanels(bool shown) override { calls.push_back(shown ? "panels on" : "panels off"); }
  void NextCameraView() override { calls.push_back("next view"); }
  void SwitchControlScheme(int scheme) override { schemes.push_back(scheme); }
  void SetNosText(const std::string& text) override { calls.push_back("nos " + text); }
};

TEST_F(GameMgrTest, SetControllCyclesAndIsNotStored) {
  FakeRaceView view;
  world->Provide<game::RaceView>(&view);
  std::vector<int>& handed = view.schemes;
  struct Case {
    int stored;
    int expected;
  } cases[] = {{0, 1}, {1, 0}, {2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    game::SetManager::Instance->SetControlType(c.stored);
    // Starting again takes the stored type afresh, which makes the rounds independent: without it
    // the second case would go on from the scheme the first one left.
    mgr->GameStart();
    mgr->SetControll();
    EXPECT_EQ(mgr->inputControll(), c.expected);
    EXPECT_EQ(handed.back(), c.expected);
    EXPECT_EQ(game::SetManager::Instance->ControlType(), c.stored);
  }
}

TEST_F(GameMgrTest, GameUpdateRunsTheRaceStepOnlyOnceStarted) {
  std::vector<std::string> log;
  mgr->gameControll = std::make_shared<FakeRace>(log);
  mgr->GameUpdate();
  EXPECT_TRUE(log.empty());
  mgr->gameControll->start = true;
  mgr->GameUpdate();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "PlayerUseFull");
  EXPECT_EQ(log[1], "AiNos");
  // A search from position 0 backwards can match only at the very start, so this is a prefix test;
  // the rest of the entry holds a time.
  EXPECT_EQ(log[2].rfind("CalculateAndUpdateTime", 0), 0u);
  // One frame's delta and not two: the call made before the start added nothing.
  EXPECT_FLOAT_EQ(mgr->gameControll->time, world->time().deltaTime());
}

TEST_F(GameMgrTest, GamePauseMeansResumeWhenTrue) {
  FakeRaceView view;
  world->Provide<game::RaceView>(&view);
  mgr->GamePause(false);
  EXPECT_FLOAT_EQ(world->time().timeScale(), 0.f);
  mgr->GamePause(true);
  EXPECT_FLOAT_EQ(world->time().timeScale(), 1.f);
  mgr->SetCamera();
  EXPECT_EQ(view.calls, (std::vector<std::string>{"panels off", "panels on", "next view"}));
  // The view lives on this function's stack, so the world is made to let go of it before it
  // disappears.
  world->Provide<game::RaceView>(nullptr);
}

TEST_F(GameMgrTest, WithNoRaceScreenTheCallsReachTheNullViewWhichLogsOnce) {
  std::vector<std::string> lines;
  engine::Log::SetLevel(engine::LogLevel::Debug);
  engine::Connection seen =
      engine::Log::OnLine().Connect([&](engine::LogLevel, std::string_view t) {
        if (t.find("RaceView.") != std::string_view::npos) lines.emplace_back(t);
      });
  // The shared null view outlives a test and remembers what it has logged; without this an earlier
  // test could have used up the single line of each call.
  game::NullRaceView::Shared().ForgetLogged();
  for (int i = 0; i < 2; ++i) {
    mgr->GamePause(false);
    mgr->SetCamera();
  }
  // Put back before the assertions, since a failing ASSERT leaves the function at once and would
  // carry the Debug level into later tests.
  engine::Log::SetLevel(engine::LogLevel::Info);
  ASSERT_EQ(lines.size(), 2u) << "once per call";
  EXPECT_NE(lines[0].find("RaceView.ShowRacePanels"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("RaceView.NextCameraView"), std::string::npos) << lines[1];
  EXPECT_FLOAT_EQ(world->time().timeScale(), 0.f) << "the pause itself still happens";
}

}  // namespace
}  // namespace gametest
