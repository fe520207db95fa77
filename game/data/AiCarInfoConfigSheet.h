#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace game {

class SheetReader;

// A row of the AI sheet; the row index is the AI id.
struct AiCarInfoConfigSheet {
  static constexpr const char* kLoadName = "AiCarInfoConfigSheetSerializableSet";
  static constexpr const char* kRowsField = "AiCarInfoConfigs";

  int id = 0;
  std::string carname;  // the object name of the rival's car template
  std::string rate;     // a CarLevel name
  float maxspeed = 0.f;
  float acc = 0.f;

  static void Read(const nlohmann::json& row, SheetReader& reader, AiCarInfoConfigSheet& out);
};

}  // namespace game
