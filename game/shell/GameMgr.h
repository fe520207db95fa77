#pragma once

#include <memory>

#include "game/shell/AdGetType.h"
#include "game/shell/BackPanel.h"
#include "game/shell/RaceControl.h"

namespace engine {
class World;
}

namespace game {

// The run state the front end and the race scenes hand to each other. Nothing here is
// stored; it lasts for one run of the program.
class GameMgr {
 public:
  static GameMgr* Instance;
  // The pending rewarded-ad kind and the panel to open when the front end starts.
  static AdGetType gt;
  static BackPanel bp;

  explicit GameMgr(engine::World& world);
  ~GameMgr();
  GameMgr(const GameMgr&) = delete;
  GameMgr& operator=(const GameMgr&) = delete;

  // The countdown's last step: control scheme from the settings, Gift on every third race
  // (the first, fourth ...), the race count, then the race starts.
  void GameStart();
  // Every physics step: nothing until the race has started.
  void GameUpdate();
  // True resumes (buttons and HUD shown, time runs), false pauses.
  void GamePause(bool isPause);
  void SetCamera();
  // 0 -> 1, anything above 0 -> 0; handed to the driving input, not stored.
  void SetControll();

  int inputControll() const { return inputControll_; }

  // Set by the race scene start-up; kept after that scene has gone.
  std::shared_ptr<RaceControl> gameControll;
  int playnum = 0;  // races started in this run
  int tgcount = 0;  // showings of the cross-promotion panel

 private:
  engine::World& world_;
  int inputControll_ = 0;
};

}  // namespace game
