#pragma once

namespace game {

// What a finished rewarded ad grants.
enum class AdGetType { Coins = 0, Nos = 1, DoubleReward = 2, FreeBonus = 3, CarUpMax = 4 };

}  // namespace game
