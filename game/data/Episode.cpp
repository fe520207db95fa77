/*
 * Combines an episode's stored lock with the values of its exam row. The maps list is not filled
 * here, so ExamMap returns null until maps are added.
 */
#include "game/data/Episode.h"

#include "engine/core/Log.h"
#include "game/data/GameDataGet.h"

namespace game {

namespace {
constexpr const char* kLocked = "EPISODE_LOCKED";
}

Episode::Episode(int episodeId, GameDataGet& data, PreferenceStore prefs)
    : id(episodeId), prefs_(prefs) {
  // Read before the exam lookup, so an episode without an exam row still has its lock; its other
  // fields then keep their defaults.
  episodeLocked = prefs.GetBool(PreferenceStore::Key(kLocked, id), true);
  std::optional<EpisodeData> exam = data.GetEpisodeData(id);
  if (!exam) {
    engine::Log::Error("Episode {} has no exam row in the map sheet", id);
    return;
  }
  episode_name = exam->episode_name;
  exam_price_type = exam->exam_price_type;
  exam_price = exam->exam_price;
  exam_sceneid = exam->exam_sceneid;
  exam_scene_name = exam->exam_scene_name;
  exam_level_name = exam->exam_level_name;
  exam_des = exam->exam_des;
}

void Episode::SetEpisodeLocked(bool v) {
  episodeLocked = v;
  prefs_.SetBool(PreferenceStore::Key(kLocked, id), v);
}

}  // namespace game
