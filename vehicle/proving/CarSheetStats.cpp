/*
 * Reads one car's stats from a JSON sheet and copies them into a car controller. Load finds the
 * row for a car id and level, takes the third number of each stat array, checks the values and
 * fills the caller's struct only when they pass. ApplyTo then writes live values and baselines
 * together, so both start equal.
 */
#include "vehicle/proving/CarSheetStats.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace vehicle {

namespace {

constexpr const char* kSheet = "data/CarInfoConfigSheetSerializableSet";

// Writes out only on success, so a field that fails keeps the value it had.
bool ReadStep(const nlohmann::json& row, const char* field, int index, float& out,
              std::string& error) {
  auto it = row.find(field);
  if (it == row.end() || !it->is_array() || it->size() < 3 || !(*it)[2].is_number()) {
    error = fmt::format("{}.json: CarInfoConfigs row {}: {} must be an array of three numbers",
                        kSheet, index, field);
    return false;
  }
  out = (*it)[2].get<float>();
  return true;
}

}  // namespace

bool CarSheetStats::Load(engine::World& world, int car, int level, CarSheetStats& out,
                         std::string& error) {
  std::shared_ptr<const nlohmann::json> doc;
  if (auto* res = world.Service<engine::Resources>()) {
    doc = res->LoadJson(kSheet);
  } else {
    engine::Resources local(world.options().assetsDir);
    // doc shares ownership of the parsed sheet, so it outlives the local loader.
    doc = local.LoadJson(kSheet);
  }
  if (!doc) {
    error = fmt::format("{}.json: missing or not readable", kSheet);
    return false;
  }
  auto rows = doc->find("CarInfoConfigs");
  if (rows == doc->end() || !rows->is_array()) {
    error = fmt::format("{}.json: CarInfoConfigs must be an array of rows", kSheet);
    return false;
  }
  int seen = 0;
  int lastIndex = -1;
  for (int i = 0; i < int(rows->size()); ++i) {
    const nlohmann::json& row = (*rows)[i];
    auto id = row.find("carid");
    if (!row.is_object() || id == row.end() || !id->is_number_integer()) {
      error =
          fmt::format("{}.json: CarInfoConfigs row {}: carid must be a whole number", kSheet, i);
      return false;
    }
    if (id->get<int>() != car) continue;
    lastIndex = i;
    // A car's rows are its levels in sheet order, counted from 0. If rows 4, 5 and 6 belong to the
    // car, level 1 stops at row 5, while level 7 never matches and leaves lastIndex at 6.
    if (seen++ == level) break;
  }
  if (lastIndex < 0) {
    error = fmt::format("{}.json: no rows for car {}", kSheet, car);
    return false;
  }
  // A level past the car's rows uses its last row.
  const nlohmann::json& row = (*rows)[lastIndex];
  CarSheetStats s;
  if (!ReadStep(row, "carAcc", lastIndex, s.engineTorque, error) ||
      !ReadStep(row, "carBrake", lastIndex, s.brakeTorque, error) ||
      !ReadStep(row, "carMaxSpeed", lastIndex, s.maxSpeed, error))
    return false;
  // The tank is optional: a malformed carNos leaves fuel at 0 and its message is cleared below,
  // and ApplyTo then keeps the car's existing initialFuel.
  if (row.contains("carNos")) ReadStep(row, "carNos", lastIndex, s.fuel, error);
  if (auto n = row.find("carname"); n != row.end() && n->is_string())
    s.name = n->get<std::string>();
  if (s.engineTorque <= 0.f || s.brakeTorque <= 0.f || s.maxSpeed <= 10.f) {
    error = fmt::format(
        "{}.json: CarInfoConfigs row {}: carAcc, carBrake and carMaxSpeed must be "
        "positive (top speed above 10)",
        kSheet, lastIndex);
    return false;
  }
  out = s;
  error.clear();
  return true;
}

void CarSheetStats::ApplyTo(VPC_CarControllerV3& car) const {
  car.engineTorque = car.initialEngineTorque = engineTorque;
  car.brakeTorque = car.initialBrakeTorque = brakeTorque;
  car.maxspeed = car.initialMaxSpeed = maxSpeed;
  if (fuel > 0.f) car.initialFuel = fuel;
}

}  // namespace vehicle
