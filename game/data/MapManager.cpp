/*
 * Builds the episodes and maps, links each map to its episode, and moves the selection forward as
 * races are won. mapList owns the maps, while the episodes and currentMap hold plain pointers to
 * them. Positions within an episode are found by searching for the pointer.
 */
#include "game/data/MapManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/GameDataGet.h"

namespace game {

MapManager* MapManager::Instance = nullptr;

MapManager::MapManager(GameDataGet& data, PreferenceStore prefs) {
  Instance = this;
  int episodes = data.EpisodeCount();
  // Episodes must exist before the maps, because each map is added to its episode as soon as it is
  // built.
  for (int e = 0; e < episodes; ++e) Episodes.push_back(std::make_unique<Episode>(e, data, prefs));
  int count = data.MapCount();
  for (int m = 0; m < count; ++m) {
    mapList.push_back(std::make_unique<Map>(m, data, prefs));
    // The pointer stays valid when mapList grows, since only the unique_ptr moves and not the Map.
    // Removing an entry would leave dangling pointers in the episodes.
    Map* map = mapList.back().get();
    if (map->episodeid >= 0 && map->episodeid < episodes)
      Episodes[map->episodeid]->maps.push_back(map);
    else
      engine::Log::Error("MapManager: map {} names episode {}, which does not exist", m,
                         map->episodeid);
  }
  for (auto& e : Episodes) {
    e->currentMapIndexIn = 0;
    // The last unlocked map that is not an exam wins; with none, the index stays 0.
    for (int i = 0; i < static_cast<int>(e->maps.size()); ++i)
      if (!e->maps[i]->Locked() && !e->maps[i]->isexam) e->currentMapIndexIn = i;
  }
  // A fresh install: episode 0 and its first map are open.
  if (!Episodes.empty() && Episodes[0]->EpisodeLocked()) {
    Episodes[0]->SetEpisodeLocked(false);
    if (!Episodes[0]->maps.empty()) Episodes[0]->maps[0]->SetLocked(false);
  }
  // Runs after the fresh-install step so that the map just opened can be selected. The last
  // unlocked map in sheet order wins, exams included.
  for (auto& m : mapList)
    if (!m->Locked()) currentMap = m.get();
}

MapManager::~MapManager() {
  if (Instance == this) Instance = nullptr;
}

int MapManager::IndexIn(const Episode& e, const Map* m) {
  auto it = std::find(e.maps.begin(), e.maps.end(), m);
  return it == e.maps.end() ? -1 : static_cast<int>(it - e.maps.begin());
}

void MapManager::UnLockedEpisode(int byEpisodeid) {
  if (byEpisodeid < 0 || byEpisodeid >= static_cast<int>(Episodes.size())) {
    engine::Log::Error("MapManager: there is no episode {} to unlock", byEpisodeid);
    return;
  }
  Episode& e = *Episodes[byEpisodeid];
  e.SetEpisodeLocked(false);
  for (Map* m : e.maps) m->SetLocked(false);
  if (!e.maps.empty()) currentMap = e.maps.front();
}

// Works from the position p of currentMap among the n maps of its episode, whose last map is the
// exam. With n = 5, p = 0 to 2 opens and selects the next map, p = 3 opens the next episode and
// its first map, and p = 4 unlocks the map's own episode and keeps the selection. In the last
// episode, p = 3 changes nothing.
void MapManager::UnLockedNextEpisodeOrNextMap() {
  if (!currentMap) return;
  int last = -1;
  for (int i = 0; i < static_cast<int>(Episodes.size()); ++i)
    if (IndexIn(*Episodes[i], currentMap) >= 0) last = i;
  if (last < 0) return;
  Episode& e = *Episodes[last];
  int p = IndexIn(e, currentMap);
  int n = static_cast<int>(e.maps.size());
  bool lastEpisode = last == static_cast<int>(Episodes.size()) - 1;
  if (!lastEpisode && p == n - 2) {
    Episode& next = *Episodes[last + 1];
    next.SetEpisodeLocked(false);
    if (!next.maps.empty()) {
      next.maps.front()->SetLocked(false);
      currentMap = next.maps.front();
    }
    CurrentMapInEveryEpisodes();
  } else if (p < n - 2) {
    Map* m = e.maps[p + 1];
    m->SetLocked(false);
    currentMap = m;
    CurrentMapInEveryEpisodes();
  } else if (p == n - 1) {
    int exam = currentMap->episodeid;
    if (exam >= 0 && exam < static_cast<int>(Episodes.size()))
      Episodes[exam]->SetEpisodeLocked(false);
  }
}

void MapManager::CurrentMapInEveryEpisodes() {
  for (auto& e : Episodes) {
    int i = IndexIn(*e, currentMap);
    // Episodes that do not hold currentMap keep their previous index.
    if (i >= 0) e->currentMapIndexIn = i;
  }
}

int MapManager::GetCurrentMapInEpisode() const {
  if (!currentMap) return 0;
  for (int i = 0; i < static_cast<int>(Episodes.size()); ++i)
    if (IndexIn(*Episodes[i], currentMap) >= 0) return i;
  return 0;
}

int MapManager::GetCurrentMapInEpisodeIndex() const {
  // Episodes must not be empty below, because GetCurrentMapInEpisode returns 0 even when it finds
  // nothing.
  if (!currentMap || Episodes.empty()) return 0;
  int i = IndexIn(*Episodes[GetCurrentMapInEpisode()], currentMap);
  return i < 0 ? 0 : i;
}

int MapManager::PassMaxLevel() const {
  int n = 0;
  for (const auto& m : mapList)
    if (!m->Locked() && !m->isexam) ++n;
  return n;
}

int MapManager::OneMapThreeStar() const {
  int n = 0;
  for (const auto& m : mapList)
    if (m->StarNum() == 3) ++n;
  return n;
}

}  // namespace game
