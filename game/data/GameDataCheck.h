#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace game {

// What the sheets are checked against: the game context's car templates and rival templates.
struct GameDataScope {
  int carCount = 0;                     // player car templates (car ids 0 .. carCount-1)
  std::vector<std::string> aiCarNames;  // object names of the rival templates
};

// Loads the seven sheets and checks every field's type and the rules the game relies on:
// class names parse, every car has rows, every episode ends with its exam, AI ids and car
// ids exist, every text id used has a text in all ten languages. Each fault is one message
// naming the file, the row and the field; an empty result means the data is sound.
class GameDataCheck {
 public:
  static std::vector<std::string> Run(engine::Resources& resources, const GameDataScope& scope);
};

}  // namespace game
