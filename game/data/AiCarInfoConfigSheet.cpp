/*
 * Fills one AI row column by column; a range or class check runs only when the read of its column
 * returned true, and a fault is reported through the reader without stopping, so one pass can
 * report several.
 */
#include "game/data/AiCarInfoConfigSheet.h"

#include <fmt/format.h>

#include "game/data/CarLevel.h"
#include "game/data/SheetReader.h"

namespace game {

void AiCarInfoConfigSheet::Read(const nlohmann::json& row, SheetReader& r,
                                AiCarInfoConfigSheet& out) {
  r.Read(row, "id", out.id);
  if (r.Read(row, "carname", out.carname) && out.carname.empty())
    r.Error("carname", "names no car template");
  if (r.Read(row, "rate", out.rate)) {
    CarLevel level;
    if (!ParseCarLevel(out.rate, level))
      r.Error("rate", fmt::format("\"{}\" is not a car class (C, B, A, S, SS or SSS)", out.rate));
  }
  // The negated comparison also catches NaN.
  if (r.Read(row, "maxspeed", out.maxspeed) && !(out.maxspeed > 0.f))
    r.Error("maxspeed", "must be above 0");
  if (r.Read(row, "acc", out.acc) && !(out.acc > 0.f)) r.Error("acc", "must be above 0");
}

}  // namespace game
