#pragma once

#include "engine/core/Component.h"

namespace game {

// An ad network's component; this build has no such network, so it does nothing.
class ChartboostAds : public engine::Component {};

}  // namespace game
