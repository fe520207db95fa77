/*
 * Converts between class names and enum values through one table whose index is the enumerator's
 * value, so both must keep the same order.
 */
#include "game/data/CarLevel.h"

#include <array>

namespace game {

namespace {
constexpr std::array<std::string_view, kCarLevelCount> kNames = {"C", "B", "A", "S", "SS", "SSS"};
}

// On an unknown name out is left untouched.
bool ParseCarLevel(std::string_view name, CarLevel& out) {
  for (int i = 0; i < kCarLevelCount; ++i) {
    if (kNames[i] == name) {
      out = static_cast<CarLevel>(i);
      return true;
    }
  }
  return false;
}

std::string_view CarLevelName(CarLevel level) {
  int i = static_cast<int>(level);
  return i >= 0 && i < kCarLevelCount ? kNames[i] : std::string_view("C");
}

}  // namespace game
