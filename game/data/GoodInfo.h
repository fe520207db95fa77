#pragma once

#include <string>
#include <vector>

namespace game {

// A copy of one goods row (without `temp`).
struct GoodInfo {
  int id = 0;
  int good_type = 0;
  int page = 0;
  std::string itemName;
  std::string money;
  std::string discount;
  std::string cost;
  int picid = 0;
  int price = 0;
  int coinsnum = 0;
  int diamondnum = 0;
  std::vector<int> carids;
  int nosnum = 0;
  bool removeads = false;
  bool rebuy = false;
  int des = 0;
};

}  // namespace game
