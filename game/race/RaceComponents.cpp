#include "game/race/RaceComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/race/PlayShare.h"
#include "game/race/track/TrackComponents.h"

namespace game {

void RegisterRaceComponents(engine::ComponentRegistry& registry) {
  registry.Register<PlayShare>("PlayShare");
  RegisterTrackComponents(registry);
}

}  // namespace game
