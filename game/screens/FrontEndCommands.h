#pragma once

namespace engine {
class ScriptRunner;
}

namespace game {

// The front end's automation commands:
//   wallet coins|diamonds|nos N   credits N (negative: takes away) to the player's wallet
//                                 and refreshes the counters on screen
void AddFrontEndCommands(engine::ScriptRunner& runner);

}  // namespace game
