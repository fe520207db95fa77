#pragma once

#include <string_view>

namespace game {

// Car class, lowest to highest. The sheets name a class by its enumerator name.
enum class CarLevel { C = 0, B = 1, A = 2, S = 3, SS = 4, SSS = 5 };

inline constexpr int kCarLevelCount = 6;

// Exact, case-sensitive enumerator names ("C", "B", "A", "S", "SS", "SSS").
bool ParseCarLevel(std::string_view name, CarLevel& out);
std::string_view CarLevelName(CarLevel level);

}  // namespace game
