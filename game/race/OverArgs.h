#pragma once

#include <string>
#include <vector>

#include "game/race/LapdateArgs.h"
#include "game/race/OverRankInfoArgs.h"

namespace game {

// The settled result of one race, as the results screen shows and pays it.
class OverArgs {
 public:
  OverArgs() = default;
  OverArgs(std::vector<OverRankInfoArgs> carsArgs, std::vector<LapdateArgs> lapdates, int stars,
           int currentmapid, bool isExam, int examname, int rank, int rewadMultiple);

  // The first-pass award counts only for a map without a best time and a won race; the record
  // award only when this race beat the best time (time < 0).
  void SetInfo(bool hasBestTime, float besttime, float time, int fristPassAward, int record);

  // Made at scene load: `racers` lines with room in their names and room for `laps` lap
  // records, so that settling a race of that size, or copying its result into a record sized
  // alike, allocates nothing on the finish frame.
  void MakeRoom(std::size_t racers, std::size_t laps);

  // One JSON object keyed by the field names.
  std::string ToJson() const;

  std::vector<OverRankInfoArgs> carsArgs;  // element k: the racer of rank k + 1
  std::vector<LapdateArgs> lapdates;
  int rank = 0;
  int fristPassAward = 0;
  int passAward = 0;
  int star = 0;
  bool hasBestTime = false;
  float besttime = 0.f;
  float time = 0.f;
  int record = 0;
  bool winorlose = false;
  int currentmapid = 0;
  bool isExam = false;
  int examname = 0;
  int rewadMultiple = 1;
};

}  // namespace game
