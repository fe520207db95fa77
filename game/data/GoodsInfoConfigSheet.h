#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace game {

class SheetReader;

// A row of the goods sheet: one shop item; the row index is the good id.
struct GoodsInfoConfigSheet {
  static constexpr const char* kLoadName = "GoodsInfoConfigSheetSerializableSet";
  static constexpr const char* kRowsField = "GoodsInfoConfigs";

  int id = 0;
  int good_type = 0;  // 1 bought with diamonds, 2 a store product
  int page = 0;       // 0 coins, 1 diamonds, 2 nitro, 3 gift packs
  std::string itemName;
  std::string money;
  std::string discount;
  std::string cost;
  int picid = 0;
  int price = 0;
  int coinsnum = 0;
  int diamondnum = 0;
  std::vector<int> carids;  // a first entry of -1 unlocks every car
  int nosnum = 0;
  bool removeads = false;
  bool rebuy = false;
  int des = 0;
  std::string temp;

  static void Read(const nlohmann::json& row, SheetReader& reader, GoodsInfoConfigSheet& out);
};

}  // namespace game
