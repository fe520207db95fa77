#pragma once

namespace game {

// How a race scene opened straight from the command line (`--scene 1 --level 2 --car 3`) is
// driven: the layout to keep, and whether the active scene is the one the command line named
// (otherwise the race start-up of the map the player chose runs it; TrackOptionsScope clears
// the flag once another scene activates).
struct TrackOptions {
  int level = 0;
  bool direct = false;
};

}  // namespace game
