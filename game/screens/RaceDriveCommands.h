#pragma once

namespace engine {
class ScriptRunner;
}

namespace game {

// End-to-end commands that play a race through the input devices, as a player does:
//   race drive keys|mouse|pad   drives the player's car with that device (RaceDriver) until
//                               the player's race is over (waiting for one to be set up);
//                               fails after 240 s of real time
//   mouse click PATH [if shown] the mouse moves onto PATH's centre, presses and lets go on
//                               the next frame; with "if shown", nothing when PATH is not
//                               on the screen
void AddRaceDriveCommands(engine::ScriptRunner& runner);

}  // namespace game
