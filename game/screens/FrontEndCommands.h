#pragma once

namespace engine {
class ScriptRunner;
}

namespace game {

// The front end's automation commands:
//   wallet coins|diamonds|nos N   credits N (negative: takes away) to the player's wallet
//                                 and refreshes the counters on screen
//   front end PANEL               loads the front-end scene "Garage" as the end of a race
//                                 does, with the run state's back panel PANEL (Normal, Cars,
//                                 NextCar, CarUP, Gift, Map); done once the scene is active
void AddFrontEndCommands(engine::ScriptRunner& runner);

}  // namespace game
