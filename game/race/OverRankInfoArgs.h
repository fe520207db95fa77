#pragma once

#include <string>
#include <string_view>

#include "game/data/CarLevel.h"

namespace game {

// One racer's line of the result.
class OverRankInfoArgs {
 public:
  OverRankInfoArgs() = default;
  OverRankInfoArgs(int rank, std::string racername, CarLevel cl, std::string carname, float timer,
                   bool isPlayer, int alllap);
  // Fills every field in place (the strings keep their storage).
  void Set(int rank, std::string_view racername, CarLevel cl, std::string_view carname, float timer,
           bool isPlayer, int alllap);
  // Formats `time` again from `timer`.
  void SetTime();

  bool isPlayer = false;
  int rank = 0;  // 1-based
  std::string racername;
  std::string carname;
  float timer = 0.f;  // total time, seconds
  std::string time;   // timer formatted, or "OUT"
  int alllap = 0;
  CarLevel cl = CarLevel::C;
};

}  // namespace game
