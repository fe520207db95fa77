/*
 * Builds one race's settled result and turns it into JSON. The constructor stores the standings
 * and stars and derives the win from the stars. SetInfo then adds the times and the two
 * conditional awards, reading the stars already stored, so those must be set first. MakeRoom
 * prepares the lists beforehand, and ToJson only reads.
 */
#include "game/race/OverArgs.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace game {

// Zero stars is a lost race; any other count sets winorlose.
OverArgs::OverArgs(std::vector<OverRankInfoArgs> carsArgs, std::vector<LapdateArgs> lapdates,
                   int stars, int currentmapid, bool isExam, int examname, int rank,
                   int rewadMultiple)
    : carsArgs(std::move(carsArgs)),
      lapdates(std::move(lapdates)),
      rank(rank),
      star(stars),
      winorlose(stars != 0),
      currentmapid(currentmapid),
      isExam(isExam),
      examname(examname),
      rewadMultiple(rewadMultiple) {}

void OverArgs::MakeRoom(std::size_t racers, std::size_t laps) {
  constexpr std::size_t kNameRoom = 64;  // bytes: a racer's name in any of the languages
  // The lines are really created, since only existing strings can reserve storage; the laps below
  // stay empty, ready for appending.
  carsArgs.resize(racers);
  for (auto& line : carsArgs) {
    line.racername.reserve(kNameRoom);
    line.carname.reserve(kNameRoom);
  }
  lapdates.reserve(laps);
}

void OverArgs::SetInfo(bool hasBest, float best, float t, int firstPass, int recordAward) {
  hasBestTime = hasBest;
  besttime = best;
  time = t;
  // With 3 stars, no best time and firstPass 500 this stores 500; with a best time or 0 stars it
  // stores 0.
  fristPassAward = !hasBest && star > 0 ? firstPass : 0;
  // A difference of exactly 0 pays nothing, while -0.4 pays recordAward.
  record = t < 0.f ? recordAward : 0;
}

std::string OverArgs::ToJson() const {
  // Made an array explicitly, so that an empty list is written as [] and not null.
  nlohmann::ordered_json cars = nlohmann::ordered_json::array();
  for (const auto& c : carsArgs)
    cars.push_back({{"isPlayer", c.isPlayer},
                    {"rank", c.rank},
                    {"racername", c.racername},
                    {"carname", c.carname},
                    {"timer", c.timer},
                    {"time", c.time},
                    {"alllap", c.alllap},
                    {"cl", int(c.cl)}});
  nlohmann::ordered_json laps = nlohmann::ordered_json::array();
  for (const auto& l : lapdates)
    laps.push_back(
        {{"lap", l.lap}, {"time", l.time}, {"useNosNum", l.useNosNum}, {"crashNum", l.crashNum}});
  nlohmann::ordered_json j = {{"carsArgs", cars},
                              {"lapdates", laps},
                              {"rank", rank},
                              {"fristPassAward", fristPassAward},
                              {"passAward", passAward},
                              {"star", star},
                              {"hasBestTime", hasBestTime},
                              {"besttime", besttime},
                              {"time", time},
                              {"record", record},
                              {"winorlose", winorlose},
                              {"currentmapid", currentmapid},
                              {"isExam", isExam},
                              {"examname", examname},
                              {"rewadMultiple", rewadMultiple}};
  // Keys come out in the order written above; dump() throws if a name is not valid UTF-8.
  return j.dump();
}

}  // namespace game
