/*
 * Combines a map's sheet row with the player's stored progress. The constructor copies the row,
 * reads lock, stars and best time under keys built from the map id, and builds the rivals. The
 * setters change the field and the stored value together.
 */
#include "game/data/Map.h"

#include "game/data/GameDataGet.h"

namespace game {

namespace {
constexpr const char* kMapLocked = "STR_MAPLOCKED";
constexpr const char* kStar = "STR_STAR";
constexpr const char* kBestTime = "STR_BESTTIME";
}  // namespace

Map::Map(int mapId, GameDataGet& data, PreferenceStore prefs) : id(mapId), prefs_(prefs) {
  MapData d = data.GetMapdata(mapId);
  // A map with no stored value starts locked.
  locked = prefs.GetBool(PreferenceStore::Key(kMapLocked, id), true);
  isexam = d.isexam;
  level_name = d.level_name;
  scene_name = d.scene_name;
  episodeid = d.episodeid;
  lap = d.lap;
  sceneId = d.sceneid;
  levelindex = d.levelindex;
  busNum = d.busNum;
  copNum = d.copNum;
  passtimer = d.passtimer;
  advice_car = d.advice_car;
  first_price = d.first_price;
  record = d.record;
  award = d.price;
  level_unlock_price_type = d.level_unlock_price_type;
  level_unlock_price = d.level_unlock_price;
  des = d.desc;
  // A mode outside the enum, such as 7, becomes Classics.
  gameMode =
      d.mode >= 0 && d.mode < kGameModeCount ? static_cast<GameMode>(d.mode) : GameMode::Classics;
  bestTime = prefs.GetFloat(PreferenceStore::Key(kBestTime, id), 0.f);
  starNum = prefs.GetInt(PreferenceStore::Key(kStar, id), 0);
  // A best time of 0 means none is stored.
  played = bestTime != 0.f;
  for (int ai : d.aiids) {
    AiCardData a = data.GetAiCarData(ai);
    aiCars.emplace_back(a.carname, a.cl, a.maxspeed, a.acc);
  }
}

void Map::SetLocked(bool v) {
  locked = v;
  prefs_.SetBool(PreferenceStore::Key(kMapLocked, id), v);
}

void Map::SetStarNum(int v) {
  if (starNum >= v) return;
  starNum = v;
  prefs_.SetInt(PreferenceStore::Key(kStar, id), v);
  played = true;
}

void Map::SetBestTime(float v) {
  played = true;
  // The test for 0 lets the first time in, since no positive time is below 0. With 62.5 stored, 60
  // replaces it and 65 does not.
  if (bestTime == 0.f || v < bestTime) {
    bestTime = v;
    prefs_.SetFloat(PreferenceStore::Key(kBestTime, id), v);
  }
}

}  // namespace game
