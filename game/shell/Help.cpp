#include "game/shell/Help.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace game {

int Help::TotalHundredths(float elapsed) {
  // In float, as the race clock is kept: 1.15 s reads 00:01.15, not 00:01.14.
  float t = elapsed * 100.f;
  if (!(t > 0.f)) return 0;  // negative, zero or NaN
  if (t >= static_cast<float>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  return static_cast<int>(t);  // truncates toward zero
}

int Help::Minutes(float elapsed) {
  return TotalHundredths(elapsed) / 6000;
}
int Help::Seconds(float elapsed) {
  return TotalHundredths(elapsed) % 6000 / 100;
}
int Help::Hundredths(float elapsed) {
  return TotalHundredths(elapsed) % 100;
}

std::string Help::FormatSeconds(float elapsed) {
  return fmt::format("{:02}:{:02}.{:02}", Minutes(elapsed), Seconds(elapsed), Hundredths(elapsed));
}

}  // namespace game
