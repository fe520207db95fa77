/*
 * Loads five JSON sheets into typed rows and answers lookups on them by id. Accessors run the
 * matching Init method first, directly or through CarRow, so a sheet that failed to load is tried
 * again on the next lookup while a loaded one is reused. The wanted columns are then copied into
 * plain records. Car lookups by level go through CarRow, which picks the row, and the upgrade ones
 * then through Step, which decodes the price and value.
 */
#include "game/data/GameDataGet.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/SheetReader.h"

namespace game {

GameDataGet* GameDataGet::Instance = nullptr;

namespace {
// Splits an upgrade column into currency, price and value: {0, 500, 12.5} gives isCoins true,
// price 500 and theValue 12.5. A first element other than 0 gives isCoins false.
template <typename T>
CarUpData Step(const std::array<T, 3>& step) {
  CarUpData d;
  d.isCoins = step[0] == T(0);
  d.price = static_cast<int>(step[1]);  // truncates toward zero
  d.theValue = static_cast<float>(step[2]);
  return d;
}
}  // namespace

// Tries all five sheets at once, so the accessors normally find them loaded. A failed load does
// not stop construction; it only leaves that field empty. The reference to `resources` is kept for
// later attempts, so it must outlive this object.
GameDataGet::GameDataGet(engine::Resources& resources) : resources_(resources) {
  Instance = this;
  InitPlayerInfo();
  InitCarInfo();
  InitGoodInfo();
  InitMapInfo();
  InitAiInfo();
}

// The comparison keeps a newer instance registered when an older one is destroyed after it.
GameDataGet::~GameDataGet() {
  if (Instance == this) Instance = nullptr;
}

// Shared loader for the five fields; Row supplies the asset name and the name of the rows array.
// An already filled field returns at once, so repeated calls cost only this test.
template <typename Row>
void GameDataGet::Load(std::optional<std::vector<Row>>& field) {
  if (field) return;
  std::string name = std::string("data/") + Row::kLoadName;
  auto document = resources_.LoadJson(name);
  if (!document) return;  // Resources logged it
  std::vector<std::string> errors;
  SheetReader reader(name + ".json", &errors);
  // Without the rows array the function returns before the field is assigned, so the sheet still
  // counts as not loaded and the next call tries again.
  const nlohmann::json* rows = reader.Rows(document.get(), Row::kRowsField);
  if (!rows) {
    for (auto& e : errors) engine::Log::Error("{}", e);
    return;
  }
  field = ReadSheet<Row>(document.get(), reader);
  // Faults gathered while reading the rows are logged after the assignment and do not undo it.
  for (auto& e : errors) engine::Log::Error("{}", e);
}

void GameDataGet::InitPlayerInfo() {
  Load(playerInfoSet);
}
void GameDataGet::InitCarInfo() {
  Load(carInfoSet);
}
void GameDataGet::InitGoodInfo() {
  Load(goodInfoSet);
}
void GameDataGet::InitMapInfo() {
  Load(mapInfoSet);
}
void GameDataGet::InitAiInfo() {
  Load(aiInfoSet);
}

// Only row 0 of the sheet is used. Without it the caller gets a default PlayerInfo.
PlayerInfo GameDataGet::GetPlayerInfo() {
  InitPlayerInfo();
  PlayerInfo info;
  if (!playerInfoSet || playerInfoSet->empty()) {
    engine::Log::Error("GameDataGet: the player sheet has no row 0");
    return info;
  }
  const PlayerConfigSheet& row = playerInfoSet->front();
  info.defaultcoins = row.defaultcoins;
  info.defaultdiamond = row.defaultdiamond;
  info.defaultnos = row.defaultnos;
  info.defaultcoinsByAds = row.defaultcoinsByAds;
  info.defaultnosByAds = row.defaultnosByAds;
  return info;
}

std::vector<CarInfoConfigSheet> GameDataGet::GetCarInfos(int carid) {
  InitCarInfo();
  std::vector<CarInfoConfigSheet> rows;
  if (!carInfoSet) return rows;
  for (const auto& row : *carInfoSet)
    if (row.carid == carid) rows.push_back(row);
  return rows;
}

// `index` counts only the rows of this car, and `found` trails the latest match, so running out of
// rows leaves the last one. With four rows, level 1 stops at the second and level 9 ends on the
// fourth. The pointer refers into carInfoSet and is valid only while that vector is unchanged.
const CarInfoConfigSheet* GameDataGet::CarRow(int carid, int level) {
  InitCarInfo();
  if (!carInfoSet) return nullptr;
  const CarInfoConfigSheet* found = nullptr;
  int index = 0;
  // A negative level reads the first row. Without the clamp `index` would never equal it and the
  // last row would be returned.
  level = std::max(level, 0);
  for (const auto& row : *carInfoSet) {
    if (row.carid != carid) continue;
    found = &row;
    if (index++ == level) break;
  }
  if (!found) engine::Log::Error("GameDataGet: car {} has no rows in the car sheet", carid);
  return found;
}

// The purchase price comes from the car's first row. A pair starting with 0 means coins, and the
// second element is the amount.
CarPrice GameDataGet::GetCarInfoCoinOrDiaAndPrice(int carid) {
  CarPrice p;
  if (const auto* row = CarRow(carid, 0)) {
    p.isCoins = row->price[0] == 0;
    p.price = row->price[1];
  }
  return p;
}

// The class is taken from the first row, so it does not depend on the upgrade level. A car without
// rows gives C.
CarLevel GameDataGet::GetCarInfoRate(int carid) {
  CarLevel level = CarLevel::C;
  if (const auto* row = CarRow(carid, 0)) {
    if (!ParseCarLevel(row->rate, level))
      engine::Log::Error("GameDataGet: car {} has the unknown class \"{}\"", carid, row->rate);
  }
  return level;
}

// This and the next three accessors differ only in the column they decode. A car without rows
// gives a default CarUpData, after CarRow has logged it.
CarUpData GameDataGet::GetCarInfoSpeed(int carid, int level) {
  const auto* row = CarRow(carid, level);
  return row ? Step(row->carMaxSpeed) : CarUpData{};
}

CarUpData GameDataGet::GetCarInfoAcc(int carid, int level) {
  const auto* row = CarRow(carid, level);
  return row ? Step(row->carAcc) : CarUpData{};
}

CarUpData GameDataGet::GetCarInfoBrake(int carid, int level) {
  const auto* row = CarRow(carid, level);
  return row ? Step(row->carBrake) : CarUpData{};
}

CarUpData GameDataGet::GetCarInfoNos(int carid, int level) {
  const auto* row = CarRow(carid, level);
  return row ? Step(row->carNos) : CarUpData{};
}

int GameDataGet::MapCount() {
  InitMapInfo();
  return mapInfoSet ? static_cast<int>(mapInfoSet->size()) : 0;
}

// Looks at the last row only, so it relies on rows being in ascending episodeid: a last row with
// episodeid 3 gives 4.
int GameDataGet::EpisodeCount() {
  InitMapInfo();
  if (!mapInfoSet || mapInfoSet->empty()) return 0;
  return mapInfoSet->back().episodeid + 1;
}

// The id is the position of the row in the sheet, so inserting or reordering rows changes which
// map an id means.
MapData GameDataGet::GetMapdata(int byMapid) {
  InitMapInfo();
  MapData d;
  if (!mapInfoSet || byMapid < 0 || byMapid >= static_cast<int>(mapInfoSet->size())) {
    engine::Log::Error("GameDataGet: there is no map {}", byMapid);
    return d;
  }
  const MapInfoConfigSheet& row = (*mapInfoSet)[byMapid];
  d.episodeid = row.episodeid;
  d.isexam = row.isexam;
  d.episode_name = row.episode_name;
  d.level_name = row.level_name;
  d.scene_name = row.scene_name;
  d.desc = row.desc;
  d.mode = row.mode;
  d.sceneid = row.sceneid;
  d.levelindex = row.levelindex;
  d.passtimer = row.passtimer;
  d.lap = row.lap;
  d.busNum = row.busNum;
  d.copNum = row.copNum;
  d.first_price = row.first_price;
  d.record = row.record;
  d.price = row.price;
  d.advice_car = row.advice_car;
  // The pair is split into a flag and an amount: {0, 300} becomes true and 300, {1, 300} becomes
  // false and 300.
  d.level_unlock_price_type = row.level_unlock_price[0] == 0;
  d.level_unlock_price = row.level_unlock_price[1];
  d.aicount = static_cast<int>(row.aiInfoId.size());
  d.aiids = row.aiInfoId;
  return d;
}

// A missing sheet and an episode without an exam row both give nullopt, and neither is logged as
// an error here.
std::optional<EpisodeData> GameDataGet::GetEpisodeData(int byEpisodeDataId) {
  InitMapInfo();
  if (!mapInfoSet) return std::nullopt;
  for (const auto& row : *mapInfoSet) {
    if (row.episodeid != byEpisodeDataId || !row.isexam) continue;
    EpisodeData d;
    d.episode_name = row.episode_name;
    d.exam_price_type = row.exam_cost[0] == 0;
    d.exam_price = row.exam_cost[1];
    d.exam_des = row.exam_des;
    d.exam_sceneid = row.sceneid;
    d.exam_scene_name = row.scene_name;
    d.exam_level_name = row.level_name;
    d.advice_car = row.advice_car;
    return d;
  }
  return std::nullopt;
}

// The id is the row position, as with maps. An id out of range logs an error and returns a default
// record.
AiCardData GameDataGet::GetAiCarData(int byaiid) {
  InitAiInfo();
  AiCardData d;
  if (!aiInfoSet || byaiid < 0 || byaiid >= static_cast<int>(aiInfoSet->size())) {
    engine::Log::Error("GameDataGet: there is no AI rival {}", byaiid);
    return d;
  }
  const AiCarInfoConfigSheet& row = (*aiInfoSet)[byaiid];
  d.carname = row.carname;
  if (!ParseCarLevel(row.rate, d.cl))
    engine::Log::Error("GameDataGet: AI rival {} has the unknown class \"{}\"", byaiid, row.rate);
  d.maxspeed = row.maxspeed;
  d.acc = row.acc;
  return d;
}

int GameDataGet::GoodNum() {
  InitGoodInfo();
  return goodInfoSet ? static_cast<int>(goodInfoSet->size()) : 0;
}

// An id out of range is logged only at debug level and gives nullopt, unlike maps and rivals,
// which log an error and return a default record.
std::optional<GoodInfo> GameDataGet::GetGoodInfo(int bygoodid) {
  InitGoodInfo();
  if (!goodInfoSet || bygoodid < 0 || bygoodid >= static_cast<int>(goodInfoSet->size())) {
    engine::Log::Debug("GameDataGet: there is no good {}", bygoodid);
    return std::nullopt;
  }
  const GoodsInfoConfigSheet& row = (*goodInfoSet)[bygoodid];
  GoodInfo g;
  g.id = row.id;
  g.good_type = row.good_type;
  g.page = row.page;
  g.itemName = row.itemName;
  g.money = row.money;
  g.discount = row.discount;
  g.cost = row.cost;
  g.picid = row.picid;
  g.price = row.price;
  g.coinsnum = row.coinsnum;
  g.diamondnum = row.diamondnum;
  g.carids = row.carids;
  g.nosnum = row.nosnum;
  g.removeads = row.removeads;
  g.rebuy = row.rebuy;
  g.des = row.des;
  return g;
}

std::vector<std::string> GameDataGet::GetProdductsForGooglePaly() {
  InitGoodInfo();
  std::vector<std::string> ids;
  if (!goodInfoSet) return ids;
  for (const auto& row : *goodInfoSet)
    if (row.good_type == 2) ids.push_back(row.itemName);
  return ids;
}

}  // namespace game
