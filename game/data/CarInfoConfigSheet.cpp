/*
 * Reads one car row and checks the values that later arithmetic or lookups depend on: class name,
 * prices, stat values and car id. Faults go to the reader and the remaining columns are still
 * read.
 */
#include "game/data/CarInfoConfigSheet.h"

#include <fmt/format.h>

#include "game/data/CarLevel.h"
#include "game/data/SheetReader.h"

namespace game {

namespace {
// A template because carNos holds floats while the other steps hold ints. Zero passes for both
// price and value, and the currency in step[0] is not checked.
template <typename T>
void CheckStep(SheetReader& r, const char* field, const std::array<T, 3>& step) {
  if (step[1] < 0) r.Error(field, "the upgrade price must not be negative");
  if (step[2] < 0) r.Error(field, "the stat value must not be negative");
}
}  // namespace

void CarInfoConfigSheet::Read(const nlohmann::json& row, SheetReader& r, CarInfoConfigSheet& out) {
  r.Read(row, "objid", out.objid);
  r.Read(row, "carid", out.carid);
  r.Read(row, "level", out.level);
  r.Read(row, "carname", out.carname);
  r.Read(row, "carname2", out.carname2);
  if (r.Read(row, "rate", out.rate)) {
    CarLevel level;
    if (!ParseCarLevel(out.rate, level))
      r.Error("rate", fmt::format("\"{}\" is not a car class (C, B, A, S, SS or SSS)", out.rate));
  }
  if (r.Read(row, "price", out.price) && out.price[1] < 0)
    r.Error("price", "the purchase price must not be negative");
  if (r.Read(row, "carMaxSpeed", out.carMaxSpeed)) CheckStep(r, "carMaxSpeed", out.carMaxSpeed);
  if (r.Read(row, "carAcc", out.carAcc)) CheckStep(r, "carAcc", out.carAcc);
  if (r.Read(row, "carBrake", out.carBrake)) CheckStep(r, "carBrake", out.carBrake);
  if (r.Read(row, "carNos", out.carNos)) CheckStep(r, "carNos", out.carNos);
  // Checked whether or not the column was read; a carid left at its default 0 passes.
  if (out.carid < 0) r.Error("carid", "must not be negative");
}

}  // namespace game
