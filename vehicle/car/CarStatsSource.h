#pragma once

#include <string>

#include "engine/core/NullPort.h"
#include "vehicle/car/CarStats.h"

namespace vehicle {

// Port: the game's car data as a vehicle-layer scene (the proving ground) asks for it, by the
// car's number and upgrade level. Implemented by the game's data part and provided to the
// world; reached through ServiceOr<CarStatsSource, NullCarStatsSource>.
class CarStatsSource {
 public:
  virtual ~CarStatsSource() = default;
  // The stats of `car` at `level` (a level past the car's rows reads its last row) and its
  // name, which also names its paint material "<name>_Body". False with a message that names
  // the file and the place when the data or the car is unusable; `out` is then unchanged.
  virtual bool Stats(int car, int level, CarStats& out, std::string& name, std::string& error) = 0;
};

// No car data connected: every car keeps its template's stats.
class NullCarStatsSource final : public CarStatsSource, public engine::NullPort {
 public:
  NullCarStatsSource() : NullPort("CarStatsSource") {}
  static NullCarStatsSource& Shared() {
    static NullCarStatsSource instance;
    return instance;
  }
  bool Stats(int car, int, CarStats&, std::string&, std::string& error) override {
    Unconnected("Stats");
    error = "no car data is connected (car " + std::to_string(car) + ")";
    return false;
  }
};

}  // namespace vehicle
