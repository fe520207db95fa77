#include "game/shell/GameMgr.h"

#include "ShellFixture.h"
#include "game/data/SetManager.h"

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
  GameMgrTest() {
    StartGame();
    mgr = game::GameMgr::Instance;
    game::GameMgr::bp = game::BackPanel::Normal;
  }
  game::GameMgr* mgr = nullptr;
};

TEST_F(GameMgrTest, EveryThirdRaceStartingWithTheFirstLeavesGift) {
  const game::BackPanel expected[] = {
      game::BackPanel::Gift, game::BackPanel::Cars, game::BackPanel::Cars, game::BackPanel::Gift,
      game::BackPanel::Cars, game::BackPanel::Cars, game::BackPanel::Gift};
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

TEST_F(GameMgrTest, SetControllCyclesAndIsNotStored) {
  std::vector<int> handed;
  game::ShellLinks::Get().inputSwitchController = [&](int s) { handed.push_back(s); };
  struct Case {
    int stored;
    int expected;
  } cases[] = {{0, 1}, {1, 0}, {2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    game::SetManager::Instance->SetControlType(c.stored);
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
  EXPECT_EQ(log[2].rfind("CalculateAndUpdateTime", 0), 0u);
  EXPECT_FLOAT_EQ(mgr->gameControll->time, world->time().deltaTime());
}

TEST_F(GameMgrTest, GamePauseMeansResumeWhenTrue) {
  std::vector<std::string> calls;
  game::ShellLinks::Get().gameViewShowPanel = [&](bool b) {
    calls.push_back(b ? "panel on" : "panel off");
  };
  game::ShellLinks::Get().hudSetActive = [&](bool b) { calls.push_back(b ? "hud on" : "hud off"); };
  mgr->GamePause(false);
  EXPECT_FLOAT_EQ(world->time().timeScale(), 0.f);
  mgr->GamePause(true);
  EXPECT_FLOAT_EQ(world->time().timeScale(), 1.f);
  EXPECT_EQ(calls, (std::vector<std::string>{"panel off", "hud off", "panel on", "hud on"}));
  int views = 0;
  game::ShellLinks::Get().cameraChangeView = [&] { ++views; };
  mgr->SetCamera();
  EXPECT_EQ(views, 1);
}

}  // namespace
}  // namespace gametest
