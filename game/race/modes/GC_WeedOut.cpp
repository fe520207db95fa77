/*
 * Removes one racer per 15 calls of OnSecond and grades whoever is left at the end. OnSecond
 * drives the clock and calls WeekOut, which takes the worst-ranked car out of activeCars but
 * leaves it in cars. Settlement walks cars for that reason, so eliminated racers still get a line
 * in the results. Completed laps, not presence in activeCars, decide both the player's stars and
 * the OUT label.
 */
#include "game/race/modes/GC_WeedOut.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/data/Map.h"
#include "game/data/MapManager.h"
#include "game/race/RaceHud.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/shell/GameContext.h"
#include "game/text_audio/SoundManager.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace game {

GC_WeedOut::GC_WeedOut(engine::World& world, Map& map, Level& level)
    : GameControll(world, map, level) {
  Hud().ShowLapText();
  Hud().ShowEliminationBox(15);
  Hud().SetEliminationTime(15);
}

void GC_WeedOut::OnSecond() {
  ++weedOutTimer;
  // Shown before the reset, so the fifteenth second displays 0 and the next call displays 14. The
  // player's warning runs from 5 at second 10 to 1 at second 14.
  Hud().SetEliminationTime(15 - weedOutTimer);
  if (weedOutTimer == 15) {
    WeekOut();
    weedOutTimer = 0;
  } else if (weedOutTimer >= 10) {
    Hud().ShowPlayerOutTime(15 - weedOutTimer);
    if (auto* sound = SoundManager::Instance.get()) sound->PlayAudio("timeout");
  }
}

void GC_WeedOut::WeekOut() {
  // The list size stands for "nobody found". A racer needs a rank of at least 1 to be picked, and
  // among equal ranks the first in the list is taken.
  std::size_t last = activeCars.size();
  int worst = 0;
  for (std::size_t i = 0; i < activeCars.size(); ++i) {
    const VPC_AICarController* racer = activeCars[i].get();
    if (racer && racer->rank > worst) {
      worst = racer->rank;
      last = i;
    }
  }
  if (last == activeCars.size()) return;
  VPC_AICarController* out = activeCars[last].get();
  // The player's car is neither deactivated nor erased; the race ends with it still in activeCars.
  if (out->isPlayer) {
    GameOver();
    return;
  }
  if (auto* sound = SoundManager::Instance.get()) sound->PlayAudio("racerout");
  out->starttime = false;
  out->sceneObject().SetActive(false);
  Hud().ShowOut(out->racername + "  OUT");
  engine::Log::Info("race: {} out", out->racername);
  activeCars.erase(activeCars.begin() + long(last));
  Hud().SetCarsNum(int(activeCars.size()));
}

void GC_WeedOut::CalculateStar(int rank) {
  auto* player = playerAICarControll.get();
  bool allLaps = player && player->lap >= lapCount();
  star = 0;
  // Ranks 2 and 3 both earn 2 stars and rank 4 earns 1. A player short of laps gets 0 at any rank,
  // and the map is not passed.
  if (allLaps) star = rank == 1 ? 3 : rank <= 3 ? 2 : rank == 4 ? 1 : 0;
  if (star > 0) map_.SetStarNum(star);
  if (allLaps) PassCurrentMap();
}

OverArgs& GC_WeedOut::Settlement() {
  OverArgs& oa = SettlementHead();
  for (const auto& ref : cars) {
    const VPC_AICarController* racer = ref.get();
    if (!racer) continue;
    // Ranks count from 1 and slots from 0. The clamp keeps an unset or too large rank inside the
    // table: among 8 cars, rank 0 goes to slot 0 and rank 9 to slot 7.
    std::size_t slot = std::size_t(std::clamp(racer->rank, 1, int(cars.size())) - 1);
    OverRankInfoArgs& line = oa.carsArgs[slot];
    line.Set(racer->rank, racer->racername, racer->cl, racer->carname, racer->alltime,
             racer->isPlayer, racer->lap);
    if (racer->lap < lapCount()) line.time = "OUT";
  }
  return oa;
}

}  // namespace game
