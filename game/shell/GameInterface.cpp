/*
 * Holds the registered dispatcher and forgets it when that object is destroyed.
 */
#include "game/shell/GameInterface.h"

namespace game {

GameInterface* GameInterface::gameInterface = nullptr;

GameInterface::~GameInterface() {
  if (gameInterface == this) gameInterface = nullptr;
}

}  // namespace game
