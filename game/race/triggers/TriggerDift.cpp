/*
 * Shows the drift hint on the player's first entry, going through a shared null guide when the
 * world offers no RaceGuide service, so the call needs no branch.
 */
#include "game/race/triggers/TriggerDift.h"

#include "engine/core/World.h"
#include "game/race/GameControll.h"
#include "game/race/NullRaceGuide.h"
#include "game/race/triggers/RacerTag.h"

namespace game {

void TriggerDift::OnTriggerEnter(engine::Collider& other) {
  if (triggered || !GameControll::IsPlayerCar(RacerObject(other))) return;
  triggered = true;
  RaceGuide* guide = world().Service<RaceGuide>();
  (guide ? *guide : NullRaceGuide::Shared()).ShowHintForDift();
}

}  // namespace game
