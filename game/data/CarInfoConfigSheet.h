#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>

namespace game {

class SheetReader;

// A row of the car sheet: one car at one upgrade level. A car's rows, in sheet order, are its
// levels 0, 1, 2 ... Step arrays are [currency (0 = coins), price of reaching this level,
// stat value at this level].
struct CarInfoConfigSheet {
  static constexpr const char* kLoadName = "CarInfoConfigSheetSerializableSet";
  static constexpr const char* kRowsField = "CarInfoConfigs";

  int objid = 0;
  int carid = 0;
  int level = 0;
  std::string carname;
  std::string carname2;
  std::string rate;            // a CarLevel name
  std::array<int, 2> price{};  // [currency, amount], read from the car's first row
  std::array<int, 3> carMaxSpeed{};
  std::array<int, 3> carAcc{};
  std::array<int, 3> carBrake{};
  std::array<float, 3> carNos{};

  static void Read(const nlohmann::json& row, SheetReader& reader, CarInfoConfigSheet& out);
};

}  // namespace game
