/*
 * Carries one object through scene loads, apart from LoadLevelUnDestroy because each type has its
 * own Instance.
 */
#pragma once

#include "game/race/KeepOnce.h"

namespace game {

class LoadLevelUnDestroyLc final : public KeepOnce<LoadLevelUnDestroyLc> {};

}  // namespace game
