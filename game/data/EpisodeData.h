#pragma once

#include <string>
#include <vector>

namespace game {

// What an episode takes from its exam row.
struct EpisodeData {
  int episode_name = 0;
  bool exam_price_type = true;  // true: the exam entry is paid in coins
  int exam_price = 0;
  int exam_sceneid = 0;
  int exam_level_name = 0;
  std::string exam_scene_name;
  std::vector<int> exam_des;
  int advice_car = 0;
};

}  // namespace game
