#pragma once

namespace engine {
class ScriptRunner;
}

namespace game {

// The tutorial's automation commands:
//   tutorial done                 marks the tutorial as done (the menu's Play opens the
//                                 garage, not the tutorial race)
//   race autopilot [off]          the player's car drives itself (its AI driver) or is
//                                 given back to the player
void AddGuideCommands(engine::ScriptRunner& runner);

}  // namespace game
