/*
 * A third keep-once type, so its object can persist beside those of the other two.
 */
#pragma once

#include "game/race/KeepOnce.h"

namespace game {

class LoadLevelUnDestroyLcUI final : public KeepOnce<LoadLevelUnDestroyLcUI> {};

}  // namespace game
