#pragma once

namespace game {

// The panel the front end opens when it starts.
enum class BackPanel { Normal = 0, Cars = 1, NextCar = 2, CarUP = 3, Gift = 4, Map = 5 };

}  // namespace game
