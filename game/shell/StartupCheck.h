#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace game {

// Everything the game needs before it may start: the front-end scene's game context and
// its car and rival templates, the configuration sheets and the pool definitions. Each
// fault is one message naming the file and the place; empty means the game can start.
class StartupCheck {
 public:
  static constexpr const char* kFrontEndScene = "Garage";
  static constexpr const char* kContextObject = "GameContext1";

  static std::vector<std::string> Run(engine::Resources& resources);
};

}  // namespace game
