/*
 * Ties the names used in authored templates to the race component classes, so that the registry
 * can match one to the other. One function does it all: it registers the classes included here
 * itself and hands the track components to their own function. It keeps no state, and everything
 * goes into the registry passed in.
 */
#include "game/race/RaceComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/race/Delay.h"
#include "game/race/GamePlay.h"
#include "game/race/LoadLevelUnDestroy.h"
#include "game/race/LoadLevelUnDestroyLc.h"
#include "game/race/LoadLevelUnDestroyLcUI.h"
#include "game/race/PlayShare.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/track/TrackComponents.h"
#include "game/race/traffic/AI_Traffic.h"
#include "game/race/traffic/EasyAISpawn.h"
#include "game/race/traffic/PoliceLights.h"
#include "game/race/triggers/TriggerBrake.h"
#include "game/race/triggers/TriggerDift.h"
#include "game/race/triggers/TriggerNos.h"
#include "game/race/triggers/TriggerStar.h"
#include "game/race/triggers/TriggerZhangAi.h"
#include "game/race/triggers/exploder.h"
#include "game/race/triggers/swapToExploder.h"

namespace game {

// A new race component needs its include above and a line here. The string is what templates refer
// to, and the compiler does not check it against the class: after renaming a class, keep the old
// string or change the templates too.
void RegisterRaceComponents(engine::ComponentRegistry& registry) {
  registry.Register<PlayShare>("PlayShare");
  // Track components are listed in their own function, so add new ones there.
  RegisterTrackComponents(registry);
  registry.Register<GamePlay>("GamePlay");
  registry.Register<LoadLevelUnDestroy>("LoadLevelUnDestroy");
  registry.Register<LoadLevelUnDestroyLc>("LoadLevelUnDestroyLc");
  registry.Register<LoadLevelUnDestroyLcUI>("LoadLevelUnDestroyLcUI");
  registry.Register<Delay>("Delay");
  registry.Register<VPC_AICarController>("VPC_AICarController");
  registry.Register<TriggerNos>("TriggerNos");
  registry.Register<TriggerStar>("TriggerStar");
  registry.Register<TriggerZhangAi>("TriggerZhangAi");
  registry.Register<exploder>("exploder");
  registry.Register<swapToExploder>("swapToExploder");
  registry.Register<TriggerBrake>("TriggerBrake");
  registry.Register<TriggerDift>("TriggerDift");
  registry.Register<EasyAISpawn>("EasyAISpawn");
  registry.Register<AI_Traffic>("AI_Traffic");
  registry.Register<PoliceLights>("PoliceLights");
}

}  // namespace game
