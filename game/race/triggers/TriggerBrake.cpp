/*
 * Asks the race guide for the brake hint once; `triggered` is set by the player's car alone, so
 * another car entering first does not use the hint up.
 */
#include "game/race/triggers/TriggerBrake.h"

#include "engine/core/World.h"
#include "game/race/GameControll.h"
#include "game/race/NullRaceGuide.h"
#include "game/race/triggers/RacerTag.h"

namespace game {

void TriggerBrake::OnTriggerEnter(engine::Collider& other) {
  if (triggered || !GameControll::IsPlayerCar(RacerObject(other))) return;
  triggered = true;
  RaceGuide* guide = world().Service<RaceGuide>();
  (guide ? *guide : NullRaceGuide::Shared()).ShowHintForBtnBrake();
}

}  // namespace game
