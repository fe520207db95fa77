#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/AiCarInfoConfigSheet.h"
#include "game/data/AiCardData.h"
#include "game/data/CarInfoConfigSheet.h"
#include "game/data/CarLevel.h"
#include "game/data/CarPrice.h"
#include "game/data/CarUpData.h"
#include "game/data/EpisodeData.h"
#include "game/data/GoodInfo.h"
#include "game/data/GoodsInfoConfigSheet.h"
#include "game/data/MapData.h"
#include "game/data/MapInfoConfigSheet.h"
#include "game/data/PlayerConfigSheet.h"
#include "game/data/PlayerInfo.h"

namespace engine {
class Resources;
}

namespace game {

// The five gameplay sheets, loaded on first use and kept for the run. Accessors hand out
// fresh copies of rows. The sheets are validated before the game starts (GameDataCheck), so
// the faults an accessor still meets (an id out of range, a car without rows) are
// programming errors: they log and give an empty record instead of crashing.
class GameDataGet {
 public:
  static GameDataGet* Instance;

  explicit GameDataGet(engine::Resources& resources);
  ~GameDataGet();
  GameDataGet(const GameDataGet&) = delete;
  GameDataGet& operator=(const GameDataGet&) = delete;

  // Each loads its sheet only while the field is empty; a missing or unreadable asset
  // leaves it empty (and logs).
  void InitPlayerInfo();
  void InitCarInfo();
  void InitGoodInfo();
  void InitMapInfo();
  void InitAiInfo();

  PlayerInfo GetPlayerInfo();
  // The car's rows in sheet order (index = level).
  std::vector<CarInfoConfigSheet> GetCarInfos(int carid);
  CarPrice GetCarInfoCoinOrDiaAndPrice(int carid);
  CarLevel GetCarInfoRate(int carid);
  // A level at or past the car's row count reads the last row.
  CarUpData GetCarInfoSpeed(int carid, int level);
  CarUpData GetCarInfoAcc(int carid, int level);
  CarUpData GetCarInfoBrake(int carid, int level);
  CarUpData GetCarInfoNos(int carid, int level);

  int MapCount();
  // The last map row's episodeid + 1 (gaps count as episodes).
  int EpisodeCount();
  MapData GetMapdata(int byMapid);
  // From the episode's first exam row; nothing when it has none.
  std::optional<EpisodeData> GetEpisodeData(int byEpisodeDataId);
  AiCardData GetAiCarData(int byaiid);
  int GoodNum();
  std::optional<GoodInfo> GetGoodInfo(int bygoodid);
  // The itemName of every store product (good_type 2), in sheet order.
  std::vector<std::string> GetProdductsForGooglePaly();

  std::optional<std::vector<PlayerConfigSheet>> playerInfoSet;
  std::optional<std::vector<CarInfoConfigSheet>> carInfoSet;
  std::optional<std::vector<GoodsInfoConfigSheet>> goodInfoSet;
  std::optional<std::vector<MapInfoConfigSheet>> mapInfoSet;
  std::optional<std::vector<AiCarInfoConfigSheet>> aiInfoSet;

 private:
  template <typename Row>
  void Load(std::optional<std::vector<Row>>& field);
  // The car's row at `level`, clamped to its last row; null when the car has no rows.
  const CarInfoConfigSheet* CarRow(int carid, int level);

  engine::Resources& resources_;
};

}  // namespace game
