/*
 * Carries a race from its start through each step. GameStart picks the control scheme, counts the
 * race and sets the controller going; until then GameUpdate does nothing. The static gt and bp
 * outlive any one GameMgr, so a panel chosen here can still be read once the object is gone.
 */
#include "game/shell/GameMgr.h"

#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"
#include "game/data/SetManager.h"
#include "game/shell/RaceView.h"

namespace game {

GameMgr* GameMgr::Instance = nullptr;
AdGetType GameMgr::gt = AdGetType::Coins;
BackPanel GameMgr::bp = BackPanel::Normal;

GameMgr::GameMgr(engine::World& world) : world_(world) {
  Instance = this;
}

GameMgr::~GameMgr() {
  if (Instance == this) Instance = nullptr;
}

void GameMgr::GameStart() {
  inputControll_ = SetManager::Instance ? SetManager::Instance->ControlType() : 0;
  // Tested before the increment: playnum 0 and 3 (first and fourth race) select Gift, while 1 and
  // 2 leave bp as it was.
  if (playnum % 3 == 0) bp = BackPanel::Gift;
  ++playnum;
  if (gameControll) {
    gameControll->start = true;
    gameControll->GameRacing();
  }
}

void GameMgr::GameUpdate() {
  if (!gameControll || !gameControll->start) return;
  gameControll->PlayerUseFull();
  gameControll->AiNos();
  // The clock advances first, so the mode's own calculation sees this step's time.
  gameControll->time += world_.time().deltaTime();
  gameControll->CalculateAndUpdateTime();
}

void GameMgr::GamePause(bool isPause) {
  engine::ServiceOr<RaceView, NullRaceView>(world_).ShowRacePanels(isPause);
  world_.time().SetTimeScale(isPause ? 1.f : 0.f);
}

void GameMgr::SetCamera() {
  engine::ServiceOr<RaceView, NullRaceView>(world_).NextCameraView();
}

void GameMgr::SetControll() {
  inputControll_ = inputControll_ > 0 ? 0 : 1;
  engine::ServiceOr<RaceView, NullRaceView>(world_).SwitchControlScheme(inputControll_);
}

}  // namespace game
