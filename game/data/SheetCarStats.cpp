/*
 * Turns rows of the car sheet into driving stats. Stats loads and checks the sheet on first use,
 * gathers the rows of one car, and passes them to FromRows with the same level for every stat. The
 * loaded rows, or the first load error, are kept for later calls, so the sheet is loaded only once
 * per object.
 */
#include "game/data/SheetCarStats.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/resources/Resources.h"
#include "game/data/SheetReader.h"

namespace game {

namespace {

constexpr const char* kSheet = "data/CarInfoConfigSheetSerializableSet";

// Needs at least one row. With 5 rows, level 9 gives the last row, index 4, and level -1 gives
// index 0.
const CarInfoConfigSheet& RowAt(const std::vector<CarInfoConfigSheet>& rows, int level) {
  return rows[std::clamp(level, 0, int(rows.size()) - 1)];
}

}  // namespace

SheetCarStats::SheetCarStats(engine::Resources& resources) : resources_(resources) {}

vehicle::CarStats SheetCarStats::FromRows(const std::vector<CarInfoConfigSheet>& rows,
                                          int speedLevel, int accLevel, int brakeLevel,
                                          int nosLevel) {
  vehicle::CarStats s;
  if (rows.empty()) return s;
  s.maxSpeed = float(RowAt(rows, speedLevel).carMaxSpeed[2]);
  s.engineTorque = float(RowAt(rows, accLevel).carAcc[2]);
  s.brakeTorque = float(RowAt(rows, brakeLevel).carBrake[2]);
  s.nitroTank = RowAt(rows, nosLevel).carNos[2];
  return s;
}

bool SheetCarStats::LoadSheet(std::string& error) {
  if (rows_) return true;
  // A failed load is final for this object: later calls get the same message without reading the
  // asset again.
  if (!sheetError_.empty()) {
    error = sheetError_;
    return false;
  }
  auto document = resources_.LoadJson(kSheet);
  std::vector<std::string> errors;
  SheetReader reader(std::string(kSheet) + ".json", &errors);
  std::vector<CarInfoConfigSheet> rows;
  if (!document)
    reader.FileError("missing or not readable");
  else
    rows = ReadSheet<CarInfoConfigSheet>(document.get(), reader);
  // One bad field anywhere rejects the whole sheet, even if it belongs to another car; only the
  // first message is passed on.
  if (!errors.empty()) {
    sheetError_ = error = errors.front();
    return false;
  }
  rows_ = std::move(rows);
  return true;
}

bool SheetCarStats::Stats(int car, int level, vehicle::CarStats& out, std::string& name,
                          std::string& error) {
  if (!LoadSheet(error)) return false;
  std::vector<CarInfoConfigSheet> mine;
  int lastIndex = -1;
  for (int i = 0; i < int(rows_->size()); ++i) {
    if ((*rows_)[i].carid != car) continue;
    mine.push_back((*rows_)[i]);
    // Follows the sheet index of the row that the level selects, for the error text below. If the
    // car's rows are at 4, 5 and 6, level 1 stops at 5 and level 9 ends at 6.
    if (int(mine.size()) <= level + 1) lastIndex = i;
  }
  if (mine.empty()) {
    error = fmt::format("{}.json: no rows for car {}", kSheet, car);
    return false;
  }
  const vehicle::CarStats s = FromRows(mine, level, level, level, level);
  // A top speed of exactly 10 is refused too. The nitro tank is not part of this test.
  if (s.engineTorque <= 0.f || s.brakeTorque <= 0.f || s.maxSpeed <= 10.f) {
    error = fmt::format(
        "{}.json: {} row {}: carAcc, carBrake and carMaxSpeed must be positive (top speed "
        "above 10)",
        kSheet, CarInfoConfigSheet::kRowsField, lastIndex);
    return false;
  }
  // Written only after all checks have passed, so a failed call leaves out and name as they were.
  out = s;
  name = RowAt(mine, level).carname;
  error.clear();
  return true;
}

}  // namespace game
