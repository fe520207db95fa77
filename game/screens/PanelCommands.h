#pragma once

namespace engine {
class ScriptRunner;
}

namespace game {

// The race panels' automation commands:
//   results demo win|lose    opens the results of a made-up race of six over the running
//                            race (the player first with three stars and the map's first
//                            win, or fifth with none), as the race's end would; Next pays
//                            it like any result. For looking at the page and its offers.
void AddPanelCommands(engine::ScriptRunner& runner);

}  // namespace game
