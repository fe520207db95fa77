#pragma once

#include <string>
#include <vector>

#include "game/data/PreferenceStore.h"

namespace game {

class GameDataGet;
class Map;

// An episode: its maps in id order (the last is the exam) and what its exam row says.
class Episode {
 public:
  Episode(int id, GameDataGet& data, PreferenceStore prefs);

  bool EpisodeLocked() const { return episodeLocked; }
  void SetEpisodeLocked(bool v);
  // The exam map (the last map), or null for an episode without maps.
  Map* ExamMap() const { return maps.empty() ? nullptr : maps.back(); }

  int id;
  std::vector<Map*> maps;  // owned by MapManager::mapList
  int currentMapIndexIn = 0;
  bool episodeLocked = true;
  int episode_name = 0;
  bool exam_price_type = true;
  int exam_price = 0;
  int exam_sceneid = 0;
  std::string exam_scene_name;
  int exam_level_name = 0;
  std::vector<int> exam_des;

 private:
  PreferenceStore prefs_;
};

}  // namespace game
