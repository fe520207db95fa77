#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/AiCar.h"
#include "game/data/GameMode.h"
#include "game/data/PreferenceStore.h"

namespace game {

class GameDataGet;

// One map of the race catalogue (id = map-sheet row) with its stored lock, stars and best
// time.
class Map {
 public:
  Map(int id, GameDataGet& data, PreferenceStore prefs);

  int Id() const { return id; }
  bool Locked() const { return locked; }
  void SetLocked(bool v);
  // Keeps the highest count: a count not above the stored one changes nothing.
  int StarNum() const { return starNum; }
  void SetStarNum(int v);
  // Marks the map played; stores the time when there is no best time (0) or it is lower.
  float BestTime() const { return bestTime; }
  void SetBestTime(float v);

  int id;
  bool locked = true;
  bool isexam = false;
  bool played = false;
  int level_name = 0;
  std::string scene_name;
  int episodeid = 0;
  int lap = 0;
  int sceneId = 0;
  int levelindex = 0;
  int busNum = 0;
  int copNum = 0;
  float passtimer = 0.f;
  int aiAcc = 0;
  int advice_car = 0;
  int first_price = 0;
  int record = 0;
  std::array<int, 3> award{};
  bool level_unlock_price_type = true;
  int level_unlock_price = 0;
  int des = 0;
  GameMode gameMode = GameMode::Classics;
  float bestTime = 0.f;
  int starNum = 0;
  std::vector<AiCar> aiCars;

 private:
  PreferenceStore prefs_;
};

}  // namespace game
