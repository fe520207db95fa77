#pragma once

#include "game/shell/GameInterface.h"

namespace game {

// A dispatcher that grants nothing.
class GameImp : public GameInterface {};

}  // namespace game
