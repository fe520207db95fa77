/*
 * Carries a map row to its users with the unlock price already split into flag and amount.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

// A copy of one map row.
struct MapData {
  int episodeid = 0;
  bool isexam = false;
  int episode_name = 0;
  int level_name = 0;
  std::string scene_name;
  int desc = 0;
  int mode = 0;
  int sceneid = 0;
  int levelindex = 0;
  float passtimer = 0.f;
  int lap = 0;
  int busNum = 0;
  int copNum = 0;
  int first_price = 0;
  int record = 0;
  std::array<int, 3> price{};
  int advice_car = 0;
  // True when the first element of the sheet's price pair is 0.
  bool level_unlock_price_type = true;
  int level_unlock_price = 0;
  // Filled from the size of `aiids`.
  int aicount = 0;
  std::vector<int> aiids;
};

}  // namespace game
