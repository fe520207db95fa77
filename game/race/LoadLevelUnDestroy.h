/*
 * Carries one object through scene loads, with an Instance slot separate from the other KeepOnce
 * types.
 */
#pragma once

#include "game/race/KeepOnce.h"

namespace game {

class LoadLevelUnDestroy final : public KeepOnce<LoadLevelUnDestroy> {};

}  // namespace game
