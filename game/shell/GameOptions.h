#pragma once

#include <string>

namespace game {

// Start-up settings from the command line, provided to the world by the game module.
struct GameOptions {
  bool testBuild = false;   // --test-build: as the context's isTest
  bool deleteData = false;  // --delete-data: as the context's deleteData
  std::string dataDir;      // the user data folder
};

}  // namespace game
