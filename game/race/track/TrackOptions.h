#pragma once

namespace game {

// How a race scene opened straight from the command line (`--scene 1 --level 2 --car 3`) is
// driven: the layout to keep, and whether the scene was named on the command line at all
// (otherwise the race start-up of the map the player chose runs it).
struct TrackOptions {
  int level = 0;
  bool direct = false;
};

}  // namespace game
