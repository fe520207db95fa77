#pragma once

namespace engine {
class ScriptRunner;
}

namespace game {

// The street traffic's automation commands:
//   traffic police [EVERY]
//                    a police car comes after the player at once, as when the player drives
//                    too fast; waits up to 10 s of game time for a free point behind the
//                    player; fails on a race without police. With EVERY (seconds): again and
//                    again, EVERY seconds after each car sent or found out, until the race is
//                    over. Once the race is over it only logs.
//   traffic over [SECONDS]
//                    waits (default 600 s of game time) until the race's traffic is over,
//                    then expects every traffic car it made back in its pool, none lost or
//                    out twice
void AddTrafficCommands(engine::ScriptRunner& runner);

}  // namespace game
