#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

namespace game {

class SheetReader;

// A row of the map sheet; the row index is the map id. Rows are grouped by episode in
// ascending `episodeid` from 0 and an episode's exam is its last row.
struct MapInfoConfigSheet {
  static constexpr const char* kLoadName = "MapInfoConfigSheetSerializableSet";
  static constexpr const char* kRowsField = "MapInfoConfigs";

  int episodeid = 0;
  int episode_name = 0;
  bool isexam = false;
  std::array<int, 2> exam_cost{};
  int level_name = 0;
  std::string scene_name;
  std::vector<int> exam_des;
  int desc = 0;
  int mode = 0;
  float passtimer = 0.f;
  int sceneid = 0;
  int levelindex = 0;
  int busNum = 0;
  int copNum = 0;
  std::string limitCar;
  int lap = 0;
  int first_price = 0;
  std::array<int, 3> price{};
  int record = 0;
  int advice_car = 0;
  std::array<int, 2> level_unlock_price{};
  std::vector<int> aiInfoId;

  static void Read(const nlohmann::json& row, SheetReader& reader, MapInfoConfigSheet& out);
};

}  // namespace game
