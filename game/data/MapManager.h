#pragma once

#include <memory>
#include <vector>

#include "game/data/Episode.h"
#include "game/data/Map.h"
#include "game/data/PreferenceStore.h"

namespace game {

class GameDataGet;

// The race catalogue: every map and episode, the selected map and the unlocking rules.
class MapManager {
 public:
  static MapManager* Instance;

  MapManager(GameDataGet& data, PreferenceStore prefs);
  ~MapManager();
  MapManager(const MapManager&) = delete;
  MapManager& operator=(const MapManager&) = delete;

  // The episode and all its maps unlocked; currentMap = its first map.
  void UnLockedEpisode(int byEpisodeid);
  // Progression after a won race.
  void UnLockedNextEpisodeOrNextMap();
  // For every episode that holds currentMap, currentMapIndexIn = its position there.
  void CurrentMapInEveryEpisodes();
  // The first episode holding currentMap (0 when none), and the map's position in it.
  int GetCurrentMapInEpisode() const;
  int GetCurrentMapInEpisodeIndex() const;
  // Unlocked maps that are not exams.
  int PassMaxLevel() const;
  int OneMapThreeStar() const;

  std::vector<std::unique_ptr<Map>> mapList;
  Map* currentMap = nullptr;
  std::vector<std::unique_ptr<Episode>> Episodes;

 private:
  static int IndexIn(const Episode& e, const Map* m);
};

}  // namespace game
