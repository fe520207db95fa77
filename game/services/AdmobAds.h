#pragma once

#include "game/services/AdmobAdsI.h"

namespace game {

// An ad network's component; this build has no such network, so it does nothing.
class AdmobAds : public AdmobAdsI {};

}  // namespace game
