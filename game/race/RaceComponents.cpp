#include "game/race/RaceComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/race/PlayShare.h"

namespace game {

void RegisterRaceComponents(engine::ComponentRegistry& registry) {
  registry.Register<PlayShare>("PlayShare");
}

}  // namespace game
